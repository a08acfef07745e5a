#pragma once

#include "engine/core/Math.h"
#include "engine/platform/WindowControl.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Engine;
class InputRecorder;

struct WindowOptions {
    DisplayMode display;
    std::string title = "Riot Yard";
    // Written from the last frame drawn, once the run ends.
    std::filesystem::path screenshot;
    // The run ends after this many frames or seconds of real time, for tests and tools.
    std::optional<int> frames;
    std::optional<double> seconds;
    // Called before each frame's step with the frame's number from 0 (input scripts).
    std::function<void(Engine&, int frame)> beforeFrame;
    // Writes the run's input (the window's events and each frame's time step) as a script that
    // replays it headless; null records nothing.
    InputRecorder* recorder = nullptr;
};

// The windowed app: a window with a GL context, SDL's events fed to the engine's input, and the
// frame loop. Each frame steps the engine with the real time since the last one, capped at
// kMaxFrameTime so a stall (a breakpoint, a dragged window) does not teleport anything, then
// draws the scene, the canvas and the development tools. F11 toggles fullscreen; closing the
// window or Engine::Quit() ends the run. While the window is open, the engine's WindowControl
// (when it has one) reads the window's mode and changes it.
//
// The engine must be made with `headless = false` and have its modules installed (render, UI
// and input at least) and its first scene loaded or pending.
class WindowShell {
public:
    static constexpr float kMaxFrameTime = 0.1f;

    // Exit statuses of Run besides 0.
    static constexpr int kNoWindow = 4; // no display, no window or no GL context
    static constexpr int kScreenshotFailed = 1;

    // Runs until the window closes, the game quits or the frame limits are reached. Problems
    // opening the window are reported on stderr with kNoWindow.
    int Run(Engine& engine, const WindowOptions& options);
};

} // namespace engine
