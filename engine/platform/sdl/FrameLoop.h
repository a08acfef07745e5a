#pragma once

#include <SDL.h>

namespace engine {

class Engine;
class ImGuiLayer;
class SdlInputBridge;
class SdlWindow;
struct WindowOptions;

namespace gl {
class GlRenderer;
}

// One windowed run's frames: events, a capped engine step, drawing, presenting.
class FrameLoop {
public:
    FrameLoop(Engine& engine, SdlWindow& window, SdlInputBridge& input, ImGuiLayer& imgui,
              gl::GlRenderer& renderer);

    void Run(const WindowOptions& options);
    // Draws the engine's current state and the tools into the back buffer.
    void Draw();

private:
    // False once the window was closed.
    bool PumpEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreenSize();

    Engine& engine_;
    SdlWindow& window_;
    SdlInputBridge& input_;
    ImGuiLayer& imgui_;
    gl::GlRenderer& renderer_;
};

} // namespace engine
