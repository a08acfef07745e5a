#pragma once

#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiRenderer.h"

#include <filesystem>

namespace engine {
class Engine;
}

namespace engine::gl {

struct FrameStats {
    int sceneDraws = 0;
    int uiBatches = 0;
};

// Draws a whole frame of an engine into the current GL context: the scene through the main
// camera, then the canvas on top. Create and destroy it while the context is current.
class GlRenderer {
public:
    explicit GlRenderer(Engine& engine);

    // `drawable` is the size of the target in pixels.
    void Render(glm::ivec2 drawable);
    FrameStats Stats() const { return stats_; }

private:
    Engine& engine_;
    TextureCache textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
    FrameStats stats_;
};

// Writes the current framebuffer's colour as a PNG; false when the file cannot be written.
bool WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size);

} // namespace engine::gl
