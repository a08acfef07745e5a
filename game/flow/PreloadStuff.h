#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

// Holds textures a scene shows only later (the end panels' pictures), so they are read and
// checked when the scene loads instead of in the middle of play.
class PreloadStuff final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

private:
    std::vector<engine::TextureRef> _textures;
};

} // namespace game
