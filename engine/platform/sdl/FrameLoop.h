#pragma once

#include <SDL.h>
#include <filesystem>

namespace engine {

class Engine;
class InputRecorder;
class ImGuiLayer;
class SdlInputBridge;
class SdlWindow;
struct WindowOptions;

namespace gl {
class GlRenderer;
}

// One windowed run's frames: events, a capped engine step, drawing, presenting. F3 shows the
// frame rate and frame time over the game; F12 saves a screenshot under the data folder.
class FrameLoop {
public:
    FrameLoop(Engine& engine, SdlWindow& window, SdlInputBridge& input, ImGuiLayer& imgui,
              gl::GlRenderer& renderer);

    void Run(const WindowOptions& options);
    // Draws the engine's current state and the tools into the back buffer.
    void Draw();

private:
    // The screenshots the game asked for this frame, from what was just drawn.
    void WriteRequestedScreenshots();
    // False once the window was closed.
    bool PumpEvents(InputRecorder* recorder);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreenSize();
    void HandleShellKey(SDL_Keycode key);
    void ToggleFullscreen();
    void DrawFrameRate() const;
    void SaveScreenshot();
    std::filesystem::path NextScreenshotFile() const;

    Engine& engine_;
    SdlWindow& window_;
    SdlInputBridge& input_;
    ImGuiLayer& imgui_;
    gl::GlRenderer& renderer_;
    bool showFrameRate_ = false;
    bool screenshotWanted_ = false;
    // Seconds per frame, smoothed over about half a second.
    double averageFrameTime_ = 1.0 / 60.0;
};

} // namespace engine
