/*
 * Runs a windowed game frame by frame: it drains SDL's events, measures the time passed, steps the
 * engine by a capped amount, draws the game with the tools over it, and swaps. Events go first to
 * ImGui, then to the window's own handling or to the game's input. The window's own keys only set
 * flags or switch fullscreen; the flags are read later in the same frame, when the overlay is
 * drawn and before the swap.
 */
#include "engine/platform/sdl/FrameLoop.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/platform/WindowControl.h"
#include "engine/platform/sdl/ImGuiLayer.h"
#include "engine/platform/sdl/SdlInputBridge.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowShell.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <imgui.h>
#include <string>

namespace engine {

namespace {

// Starts counting at construction, so the first lap covers the time from there to the first call.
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

// Marks the recorder live for the length of a scope; the destructor clears the mark on each way
// out. A null recorder is accepted and does nothing.
class LiveRecording {
public:
    explicit LiveRecording(InputRecorder* recorder)
        : recorder_(recorder) {
        if (recorder_ != nullptr) {
            recorder_->SetLive(true);
        }
    }
    LiveRecording(const LiveRecording&) = delete;
    LiveRecording& operator=(const LiveRecording&) = delete;
    ~LiveRecording() {
        if (recorder_ != nullptr) {
            recorder_->SetLive(false);
        }
    }

private:
    InputRecorder* recorder_;
};

// Keys the window itself answers; the game never sees them.
bool IsShellKey(SDL_Keycode key) {
    return key == SDLK_F3 || key == SDLK_F11 || key == SDLK_F12;
}

// Whichever limit is set and reached first ends the run; with neither set this stays false. A
// frame limit of 0 stops before the first frame.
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
    , renderer_(renderer) {
    // The callback captures this, so the loop must stay alive and in place while the layer can
    // still draw.
    imgui_.SetOverlay([this] {
        if (showFrameRate_) {
            DrawFrameRate();
        }
    });
}

void FrameLoop::Run(const WindowOptions& options) {
    UpdateScreenSize();
    Stopwatch clock;
    int frames = 0;
    double elapsed = 0.0;
    InputRecorder* recorder = options.recorder;
    while (!LimitReached(options, frames, elapsed)) {
        if (recorder != nullptr) {
            recorder->BeginFrame(frames);
        }
        if (!PumpEvents(recorder) || engine_.QuitRequested()) {
            break;
        }
        const double dt = clock.Lap();
        elapsed += dt;
        // The weight grows with the frame's length: a 1/60 s frame moves the average by 1/30 of
        // the difference, one of 0.5 s or more replaces it.
        averageFrameTime_ += (dt - averageFrameTime_) * std::min(1.0, dt * 2.0);
        // Only the engine's step is capped, so a stall cannot make one huge step; elapsed counts
        // the full time, and the recorder gets the capped value the engine receives.
        const float step = std::min(static_cast<float>(dt), WindowShell::kMaxFrameTime);
        if (recorder != nullptr) {
            recorder->RecordFrameTime(step);
        }
        if (options.beforeFrame) {
            options.beforeFrame(engine_, frames);
        }
        engine_.Step(step);
        Draw();
        // Before the swap, since the back buffer's contents are undefined after it.
        if (screenshotWanted_) {
            SaveScreenshot();
        }
        window_.Swap();
        ++frames;
    }
    if (recorder != nullptr) {
        recorder->Finish(frames);
    }
}

// Requested screenshots come last, so they hold the tools as well as the game.
void FrameLoop::Draw() {
    renderer_.Render(window_.DrawableSize());
    imgui_.Draw();
    WriteRequestedScreenshots();
}

void FrameLoop::WriteRequestedScreenshots() {
    ScreenCapture* capture = engine_.FindSubsystem<ScreenCapture>();
    if (capture == nullptr) {
        return;
    }
    for (const std::filesystem::path& file : capture->TakeRequests()) {
        if (!gl::WriteScreenshot(file, window_.DrawableSize())) {
            engine_.log().Write("screen capture: cannot write " + file.string());
        }
    }
}

bool FrameLoop::PumpEvents(InputRecorder* recorder) {
    // What the window feeds the game now is the raw input a recording keeps.
    const LiveRecording live(recorder);
    SDL_Event event;
    bool open = true;
    // A quit event does not end the loop; the queue is still emptied.
    while (SDL_PollEvent(&event) != 0) {
        imgui_.ProcessEvent(event);
        if (event.type == SDL_QUIT) {
            open = false;
        } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.Id()) {
            HandleWindowEvent(event.window);
        } else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
                   IsShellKey(event.key.keysym.sym)) {
            // Key repeats are dropped, or holding F11 would keep flipping the mode. Releases are
            // swallowed too, so the game never gets half of a key stroke.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                HandleShellKey(event.key.keysym.sym);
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
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST ||
               event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        engine_.GetSubsystem<Input>().OnFocusChanged(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

// Drawable pixels can outnumber window units on a dense display, say 2560x1440 for a 1280x720
// window, so the input bridge gets the window size while the game's input and the render system
// get pixels.
void FrameLoop::UpdateScreenSize() {
    const Vec2 pixels(window_.DrawableSize());
    input_.SetWindowSize(window_.Size());
    engine_.GetSubsystem<Input>().SetScreenSize(pixels);
    if (auto* render = engine_.FindSubsystem<RenderSystem>()) {
        render->SetViewportSize(pixels);
    }
}

void FrameLoop::HandleShellKey(SDL_Keycode key) {
    if (key == SDLK_F3) {
        showFrameRate_ = !showFrameRate_;
    } else if (key == SDLK_F11) {
        ToggleFullscreen();
    } else if (key == SDLK_F12) {
        screenshotWanted_ = true;
    }
}

void FrameLoop::ToggleFullscreen() {
    // Through the control, so that what the game reads of the window stays true.
    if (auto* control = engine_.FindSubsystem<WindowControl>()) {
        control->ToggleFullscreen();
    } else {
        window_.ToggleFullscreen();
    }
}

void FrameLoop::DrawFrameRate() const {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.0f fps  %.1f ms", 1.0 / averageFrameTime_,
                  averageFrameTime_ * 1000.0);
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    const ImVec2 size = ImGui::CalcTextSize(text.data());
    draw.AddRectFilled(ImVec2(4.0f, 4.0f), ImVec2(size.x + 16.0f, size.y + 12.0f),
                       IM_COL32(0, 0, 0, 170), 4.0f);
    draw.AddText(ImVec2(10.0f, 8.0f), IM_COL32(255, 255, 255, 255), text.data());
}

void FrameLoop::SaveScreenshot() {
    // Cleared first, so a failed save is reported once and not retried every frame.
    screenshotWanted_ = false;
    const std::filesystem::path file = NextScreenshotFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!error && gl::WriteScreenshot(file, window_.DrawableSize())) {
        engine_.log().Write("Screenshot saved to " + file.string());
    } else {
        engine_.log().Write("Screenshot could not be saved to " + file.string());
    }
}

std::filesystem::path FrameLoop::NextScreenshotFile() const {
    const std::filesystem::path& data = engine_.config().dataDir;
    const std::filesystem::path folder =
        (data.empty() ? std::filesystem::current_path() : data) / "screenshots";
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "riotyard-%Y%m%d-%H%M%S", &utc);
    std::filesystem::path file = folder / (std::string(stamp.data()) + ".png");
    // Stamps have one-second steps; a second shot within the same second gets "-2", the next "-3",
    // so an earlier shot is not overwritten.
    for (int count = 2; std::filesystem::exists(file); ++count) {
        file = folder / (std::string(stamp.data()) + "-" + std::to_string(count) + ".png");
    }
    return file;
}

} // namespace engine
