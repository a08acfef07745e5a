#include "engine/platform/sdl/FrameLoop.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/ImGuiLayer.h"
#include "engine/platform/sdl/SdlInputBridge.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowShell.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>

namespace engine {

namespace {

class Stopwatch {
public:
    // Seconds since the last call (or since construction).
    double Lap() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds =
            static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        return seconds;
    }

private:
    Uint64 last_ = SDL_GetPerformanceCounter();
};

bool LimitReached(const WindowOptions& options, int frames, double seconds) {
    return (options.frames && frames >= *options.frames) ||
           (options.seconds && seconds >= *options.seconds);
}

} // namespace

FrameLoop::FrameLoop(Engine& engine, SdlWindow& window, SdlInputBridge& input, ImGuiLayer& imgui,
                     gl::GlRenderer& renderer)
    : engine_(engine)
    , window_(window)
    , input_(input)
    , imgui_(imgui)
    , renderer_(renderer) {}

void FrameLoop::Run(const WindowOptions& options) {
    UpdateScreenSize();
    Stopwatch clock;
    int frames = 0;
    double elapsed = 0.0;
    while (!LimitReached(options, frames, elapsed) && PumpEvents() && !engine_.QuitRequested()) {
        const double dt = clock.Lap();
        elapsed += dt;
        if (options.beforeFrame) {
            options.beforeFrame(engine_, frames);
        }
        engine_.Step(std::min(static_cast<float>(dt), WindowShell::kMaxFrameTime));
        Draw();
        window_.Swap();
        ++frames;
    }
}

void FrameLoop::Draw() {
    renderer_.Render(window_.DrawableSize());
    imgui_.Draw();
}

bool FrameLoop::PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        imgui_.ProcessEvent(event);
        if (event.type == SDL_QUIT) {
            open = false;
        } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.Id()) {
            HandleWindowEvent(event.window);
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
            if (event.key.repeat == 0) {
                window_.ToggleFullscreen();
            }
        } else {
            input_.Handle(event);
        }
    }
    return open;
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdateScreenSize();
    }
}

void FrameLoop::UpdateScreenSize() {
    const Vec2 pixels(window_.DrawableSize());
    input_.SetWindowSize(window_.Size());
    engine_.GetSubsystem<Input>().SetScreenSize(pixels);
    if (auto* render = engine_.FindSubsystem<RenderSystem>()) {
        render->SetViewportSize(pixels);
    }
}

} // namespace engine
