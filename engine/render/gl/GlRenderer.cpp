/*
 * Draws a frame in a fixed order: clear to the camera's background, then the scene, then the UI
 * over it. Scene and UI are each skipped when their source is absent, but the clear still happens.
 * WriteScreenshot reads the finished pixels back from the same context.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/content/AssetFiles.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <stb_image_write.h>
#include <vector>

namespace engine::gl {

// Scene and UI share one texture cache, so textures_ must stay declared before them: it is built
// first and destroyed last.
GlRenderer::GlRenderer(Engine& engine)
    : engine_(engine)
    , textures_(engine)
    , scene_(textures_)
    , ui_(textures_, LoadUiFont(engine.GetSubsystem<engine::AssetFiles>())) {}

void GlRenderer::Render(glm::ivec2 drawable) {
    glViewport(0, 0, drawable.x, drawable.y);
    const auto* system = engine_.FindSubsystem<RenderSystem>();
    const Camera* camera = system != nullptr ? system->MainCamera() : nullptr;
    const Vec3 background = camera != nullptr ? camera->BackgroundColor() : Vec3(0.0f);
    // glClear obeys the depth mask, and transparent draws switch it off; without this the old
    // depth could survive.
    glDepthMask(GL_TRUE);
    glClearColor(background.x, background.y, background.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Reset so that a skipped scene or UI counts as zero, not as the last frame's number.
    stats_ = {};
    if (camera != nullptr) {
        scene_.Draw(*system, *camera, drawable);
        stats_.sceneDraws = scene_.DrawCount();
    }
    if (const auto* ui = engine_.FindSubsystem<UiSystem>()) {
        const auto* input = engine_.FindSubsystem<Input>();
        // The UI is measured in the input's screen units, which may differ from drawable pixels;
        // without input they are taken as equal.
        const Vec2 screen = input != nullptr ? input->ScreenSize() : Vec2(drawable);
        ui_.Draw(ui->DrawList(), screen, drawable);
        stats_.uiBatches = ui_.BatchCount();
    }
}

bool WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; the PNG starts at the top.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int row = 0; row < size.y; ++row) {
        // In an image 720 rows high, row 0 goes to row 719.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    flipped.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - row) * rowBytes));
    }
    // Blending can leave alpha below 255 in the framebuffer, which would make the PNG see-through.
    for (std::size_t alpha = 3; alpha < flipped.size(); alpha += 4) {
        flipped[alpha] = 255;
    }
    return stbi_write_png(file.c_str(), size.x, size.y, 4, flipped.data(),
                          static_cast<int>(rowBytes)) != 0;
}

} // namespace engine::gl
