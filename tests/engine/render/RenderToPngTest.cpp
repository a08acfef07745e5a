// Renders a small scene through the real window shell with SDL's offscreen driver (llvmpipe,
// no display needed) and checks known pixels of the screenshot with tolerant comparisons.
#include "engine/content/ContentModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/platform/sdl/WindowShell.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiModule.h"
#include "support/SoftwareGl.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <stb_image.h>
#include <stb_image_write.h>
#include <string>

namespace {

using engine::Vec3;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Camera at eye height 1, ten metres behind the origin, looking along +Z: a red box left of
// centre, a green sphere right of it, a yellow textured box above them, a lit floor, a magenta
// box far beyond the fog's end and a two-line label in the top-left corner.
constexpr const char* kScene = R"({
  "settings": {"render": {"ambient": [0.3, 0.3, 0.3],
                          "fog": {"mode": "Linear", "start": 20, "end": 50, "color": [0.6, 0.6, 0.6]}}},
  "objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 1, -10],
     "components": [{"type": "Camera", "backgroundColor": [0.1, 0.2, 0.4]}]},
    {"name": "Sun", "rotation": [90, 0, 0],
     "components": [{"type": "Light", "color": [1, 1, 1], "intensity": 0.7}]},
    {"name": "Floor", "scale": 10, "components": [{"type": "MeshRenderer", "mesh": "Plane",
                                      "material": {"color": [1, 1, 1]}}]},
    {"name": "RedBox", "position": [-2, 1, 0],
     "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "Test/Red"}]},
    {"name": "GreenBall", "position": [2, 1, 0],
     "components": [{"type": "MeshRenderer", "mesh": "Sphere",
                     "material": {"color": [0, 1, 0], "lit": false}}]},
    {"name": "TexturedBox", "position": [0, 3, 0],
     "components": [{"type": "MeshRenderer", "mesh": "Box",
                     "material": {"texture": "Textures/Yellow.png", "lit": false}}]},
    {"name": "FarBox", "position": [0, 1, 60], "scale": 10,
     "components": [{"type": "MeshRenderer", "mesh": "Box",
                     "material": {"color": [1, 0, 1], "lit": false}}]},
    {"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [320, 240]}],
     "children": [
       {"name": "Label", "components": [
         {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         {"type": "UiLabel", "text": "RIOT\nYARD", "fontSize": 40, "color": [1, 1, 1]}]}]}
  ]
})";

struct Rgb {
    int r, g, b;
};

class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& file) {
        int channels = 0;
        pixels_.reset(stbi_load(file.c_str(), &width_, &height_, &channels, 3));
    }
    bool Loaded() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const {
        const unsigned char* p = pixels_.get() + (static_cast<std::size_t>(y) * width_ + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // Whether any pixel of the rectangle is close to `color`.
    bool AnyNear(int x0, int y0, int x1, int y1, Rgb color, int tolerance) const {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (Near(At(x, y), color, tolerance)) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool Near(Rgb a, Rgb b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

private:
    struct Free {
        void operator()(unsigned char* p) const { stbi_image_free(p); }
    };
    std::unique_ptr<unsigned char, Free> pixels_;
    int width_ = 0;
    int height_ = 0;
};

void WriteYellowImage(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const unsigned char pixels[] = {255, 255, 0, 255, 255, 255, 0, 255,
                                    255, 255, 0, 255, 255, 255, 0, 255};
    stbi_write_png(file.c_str(), 2, 2, 4, pixels, 8);
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
    if (Screenshot::Near(actual, expected, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not within "
           << tolerance << " of (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class RenderToPngTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen driver draws with llvmpipe and needs no X server.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        testing_support::KeepSoftwareGlDriverLoaded();
        assets_.Write("Scenes/RenderCheck.json", kScene);
        assets_.Write("Materials/Test/Red.json", R"({"color": [1, 0, 0], "lit": false})");
        WriteYellowImage(assets_.Path() / "Textures/Yellow.png");
        engine::EngineConfig config;
        config.assetsDir = assets_.Path();
        config.headless = false;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::InstallContent(*engine_);
        engine::InstallInput(*engine_);
        engine::InstallUi(*engine_);
        engine::InstallRender(*engine_);
    }

    // Renders a few frames into the PNG `Shot()`; false when no GL context can be had here.
    bool Render(std::function<void(engine::Engine&, int)> beforeFrame = {}) {
        engine::WindowOptions options;
        options.display.size = {kWidth, kHeight};
        options.frames = 3;
        options.screenshot = Shot();
        options.beforeFrame = std::move(beforeFrame);
        const int status = engine::WindowShell().Run(*engine_, options);
        if (status == engine::WindowShell::kNoWindow) {
            std::cerr << "\n*** RENDER TEST SKIPPED: SDL's offscreen driver could not create a GL "
                         "context on this machine; nothing was drawn or checked. ***\n\n";
            return false;
        }
        EXPECT_EQ(status, 0);
        return true;
    }
    std::filesystem::path Shot() const { return assets_.Path() / "shot.png"; }

    testing_support::TempDir assets_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(RenderToPngTest, ShowsPrimitivesFogFloorAndLabelWhereTheCameraSeesThem) {
    ASSERT_TRUE(engine_->scenes().LoadSceneNow("RenderCheck"));
    ASSERT_EQ(engine_->ContentErrorCount(), 0);
    if (!Render()) {
        GTEST_SKIP() << "no GL context under the offscreen driver";
    }
    const Screenshot shot(Shot());
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), kWidth);
    ASSERT_EQ(shot.Height(), kHeight);

    // Objects at x = ∓2, ten metres ahead, land about 42 pixels either side of the centre:
    // +X is to the right on screen.
    EXPECT_TRUE(Near(shot.At(118, 120), {255, 0, 0}, 8)) << "red box, left of centre";
    EXPECT_TRUE(Near(shot.At(202, 120), {0, 255, 0}, 8)) << "green sphere, right of centre";
    EXPECT_TRUE(Near(shot.At(160, 78), {255, 255, 0}, 8)) << "textured box, above them";
    // Sixty metres away, beyond the fog's end: only the fog's colour is left of it.
    EXPECT_TRUE(Near(shot.At(160, 120), {153, 153, 153}, 8)) << "magenta box lost in fog";
    // The floor faces up: ambient 0.3 plus a light of 0.7 straight from above, no fog yet.
    EXPECT_TRUE(Near(shot.At(160, 230), {255, 255, 255}, 12)) << "lit floor close by";
    // Above the horizon and beside the far box: the camera's background.
    EXPECT_TRUE(Near(shot.At(300, 30), {26, 51, 102}, 6)) << "background";
    // The label's two lines: white text near the top left, on both lines, nowhere on the right.
    EXPECT_TRUE(shot.AnyNear(0, 0, 120, 40, {255, 255, 255}, 30)) << "first line";
    EXPECT_TRUE(shot.AnyNear(0, 46, 120, 90, {255, 255, 255}, 30)) << "second line";
    EXPECT_FALSE(shot.AnyNear(230, 0, 320, 90, {255, 255, 255}, 30)) << "nothing right";
}

TEST_F(RenderToPngTest, FogChangedAtRunTimeShowsInTheNextFrame) {
    ASSERT_TRUE(engine_->scenes().LoadSceneNow("RenderCheck"));
    engine_->GetSubsystem<engine::RenderSystem>().Settings().fog.enabled = false;
    if (!Render()) {
        GTEST_SKIP() << "no GL context under the offscreen driver";
    }
    const Screenshot shot(Shot());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(Near(shot.At(160, 120), {255, 0, 255}, 8)) << "far box without fog";
}

TEST_F(RenderToPngTest, AResizedWindowDrawsAndLaysOutForItsNewSize) {
    ASSERT_TRUE(engine_->scenes().LoadSceneNow("RenderCheck"));
    const bool rendered = Render([](engine::Engine&, int frame) {
        if (frame == 0) {
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 480, 180);
        }
    });
    if (!rendered) {
        GTEST_SKIP() << "no GL context under the offscreen driver";
    }
    EXPECT_EQ(engine_->GetSubsystem<engine::Input>().ScreenSize(), engine::Vec2(480, 180));
    EXPECT_EQ(engine_->GetSubsystem<engine::RenderSystem>().ViewportSize(), engine::Vec2(480, 180));
    const Screenshot shot(Shot());
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), 480);
    ASSERT_EQ(shot.Height(), 180);
    // The wider view keeps the objects either side of the centre and the label at the top left.
    EXPECT_TRUE(shot.AnyNear(180, 80, 240, 100, {255, 0, 0}, 8)) << "red box";
    EXPECT_TRUE(shot.AnyNear(240, 80, 300, 100, {0, 255, 0}, 8)) << "green sphere";
    EXPECT_TRUE(shot.AnyNear(0, 0, 120, 40, {255, 255, 255}, 30)) << "label";
}

// A development tool that puts one button on the screen.
class ToolButton final : public engine::Component {
public:
    void OnGui(engine::ImmediateGui& gui) override { gui.Button({20, 150, 120, 40}, "Spawn"); }
};

TEST_F(RenderToPngTest, DevelopmentToolsDrawOverTheFrameWithDearImGui) {
    ASSERT_TRUE(engine_->scenes().LoadSceneNow("RenderCheck"));
    engine_->CreateObject("Tools").AddComponent<ToolButton>();
    if (!Render()) {
        GTEST_SKIP() << "no GL context under the offscreen driver";
    }
    const Screenshot shot(Shot());
    ASSERT_TRUE(shot.Loaded());
    // Below the horizon the floor is plain white; the button tints it and its label is light.
    EXPECT_FALSE(Near(shot.At(30, 160), {255, 255, 255}, 20)) << "button face";
    EXPECT_TRUE(Near(shot.At(10, 160), {255, 255, 255}, 12)) << "floor beside the button";
}

} // namespace
