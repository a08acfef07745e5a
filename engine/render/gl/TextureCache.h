#pragma once

#include "engine/render/gl/GlResources.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace engine::gl {

// Image files of the content as GL textures, loaded on first use. A missing or unreadable image
// is reported once as a content error and drawn in plain white.
class TextureCache {
public:
    explicit TextureCache(Engine& engine);

    // Material textures tile; UI images stop at their edges.
    const Texture& Get(std::string_view path, bool tiled);
    const Texture& White() const { return *white_; }

private:
    std::unique_ptr<Texture> Load(std::string_view path, bool tiled) const;

    Engine& engine_;
    std::unique_ptr<Texture> white_;
    std::map<std::pair<std::string, bool>, std::unique_ptr<Texture>> textures_;
};

} // namespace engine::gl
