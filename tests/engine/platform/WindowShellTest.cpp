// The window shell's frame loop under SDL's offscreen driver (no display needed).
#include "engine/platform/sdl/WindowShell.h"

#include "engine/content/ContentModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecorder.h"
#include "engine/platform/WindowControl.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "support/SoftwareGl.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Gives each test a fresh engine with an empty scene, a temporary data folder and a 160x120
// window. A test fills in the options, acts from the beforeFrame hook while the shell runs, and
// checks the results after Run returns.
class WindowShellTest : public ::testing::Test {
protected:
    WindowShellTest() {
        // Set before any test starts the shell, since SDL reads the variable when its video part
        // starts. The last argument overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        testing_support::KeepSoftwareGlDriverLoaded();
        engine::EngineConfig config;
        config.headless = false;
        config.dataDir = data_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        // Points into the engine's own log, so it is valid only as long as the engine.
        log_ = &engine_->log().Capture();
        engine::InstallContent(*engine_);
        engine::InstallInput(*engine_);
        engine::InstallUi(*engine_);
        engine::InstallRender(*engine_);
        engine_->scenes().CreateScene("Empty");
        options_.display.size = {160, 120};
    }

    // False, loudly, when the offscreen driver cannot give a GL context here.
    bool Run() {
        // Only kNoWindow turns into false, which most callers report as a skip. Another non-zero
        // status fails the expectation but still returns true, so the test goes on to its own
        // checks.
        const int status = engine::WindowShell().Run(*engine_, options_);
        if (status == engine::WindowShell::kNoWindow) {
            std::cerr << "\n*** WINDOW SHELL TEST SKIPPED: no GL context under SDL's offscreen "
                         "driver on this machine. ***\n\n";
            return false;
        }
        EXPECT_EQ(status, 0);
        return true;
    }

    // Presses a key the way SDL reports it, for the frame after.
    static void PressKey(SDL_Keycode key) {
        // SDL copies an event into its queue, so one struct can serve for both halves of the key
        // press with only its type changed.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
    }

    // Declared before the engine so that it is destroyed after it: the folder is still there while
    // the engine shuts down.
    testing_support::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    engine::CaptureSink* log_ = nullptr;
    engine::WindowOptions options_;
};

TEST_F(WindowShellTest, AStallDoesNotBecomeOneHugeStep) {
    float stepAfterStall = 0.0f;
    options_.frames = 4;
    // The hook runs ahead of its frame, so frame 3 reads the step that frame 2 took, the first to
    // cover the sleep in frame 1. Unclamped, that step would be at least 0.3 s; the expected value
    // is the shell's limit.
    options_.beforeFrame = [&](engine::Engine& engine, int frame) {
        if (frame == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (frame == 3) {
            stepAfterStall = engine.time().UnscaledDeltaTime();
        }
    };
    if (!Run()) {
        GTEST_SKIP() << "no GL context";
    }
    EXPECT_FLOAT_EQ(stepAfterStall, engine::WindowShell::kMaxFrameTime);
}

TEST_F(WindowShellTest, TheGameQuittingEndsTheRun) {
    int framesRun = 0;
    // Only a backstop, so that a quit that goes unnoticed ends in a failed count and not in an
    // endless run. Frames count from 0: quitting in the hook of frame 2 leaves framesRun at 3, and
    // a hook call for frame 3 would make it 4.
    options_.frames = 1000;
    options_.beforeFrame = [&](engine::Engine& engine, int frame) {
        framesRun = frame + 1;
        if (frame == 2) {
            engine.Quit();
        }
    };
    if (!Run()) {
        GTEST_SKIP() << "no GL context";
    }
    EXPECT_EQ(framesRun, 3);
}

TEST_F(WindowShellTest, ASecondsLimitEndsTheRunInRealTime) {
    options_.seconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    if (!Run()) {
        GTEST_SKIP() << "no GL context";
    }
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound catches a run that stops early. The upper one is loose because the measured
    // time also includes opening and closing the window.
    EXPECT_GE(elapsed, 0.3);
    EXPECT_LT(elapsed, 5.0);
}

TEST_F(WindowShellTest, WithoutADisplayItSaysSoInsteadOfRunningInvisibly) {
    // SDL would fall back to its offscreen driver by itself; only a test may ask for that.
    unsetenv("SDL_VIDEODRIVER");
    // SDL finds an X11 display through the first variable and a Wayland one through the second, so
    // both have to go for the machine to count as having no display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    options_.frames = 1;
    testing::internal::CaptureStderr();
    // Calls the shell directly, because the fixture's Run would treat the kNoWindow expected here
    // as a reason to skip.
    const int status = engine::WindowShell().Run(*engine_, options_);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, engine::WindowShell::kNoWindow);
    EXPECT_NE(message.find("no display"), std::string::npos) << message;
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
}

TEST_F(WindowShellTest, F12SavesAScreenshotUnderTheDataFolderAndLogsWhere) {
    options_.frames = 4;
    // The key is queued in frame 1 of 4, which leaves frames for the shell to read it and write
    // the picture.
    options_.beforeFrame = [](engine::Engine&, int frame) {
        if (frame == 1) {
            PressKey(SDLK_F12);
        }
    };
    if (!Run()) {
        GTEST_SKIP() << "no GL context";
    }
    std::vector<std::filesystem::path> saved;
    // The iterator throws when the folder does not exist, so a screenshot that was never saved
    // fails the test here already.
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path() / "screenshots")) {
        saved.push_back(entry.path());
    }
    // Exactly one file: the key-up event that follows the key-down must not save a second one. The
    // assertion is fatal because the lines below index the first entry.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    EXPECT_GT(std::filesystem::file_size(saved[0]), 0u);
    const std::vector<std::string> lines = log_->Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Screenshot saved to " + saved[0].string()),
              lines.end());
}

TEST_F(WindowShellTest, ARecordingKeepsTheWindowsEventsAndFrameTimesButNotItsOwnKeys) {
    const std::filesystem::path file = data_.Path() / "recorded.txt";
    engine::InputRecorder recorder(file);
    // The same recorder goes to the input subsystem and to the shell's options. Both take a plain
    // pointer, so the recorder has to live through the whole run.
    engine_->GetSubsystem<engine::Input>().SetRecorder(&recorder);
    options_.recorder = &recorder;
    options_.frames = 4;
    options_.beforeFrame = [](engine::Engine&, int frame) {
        if (frame == 1) {
            PressKey(SDLK_a);
            PressKey(SDLK_F3);
        }
    };
    if (!Run()) {
        GTEST_SKIP() << "no GL context";
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // Keys queued by the hook of frame 1 are recorded under frame 2, the frame that reads them.
    // The quit gets number 4 because the four frames that ran are 0 to 3.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2 key-down A"), lines.end());
    EXPECT_EQ(lines.back(), "4 quit");
    EXPECT_TRUE(lines.front().starts_with("0 frame-time ")) << lines.front();
    for (const std::string& line : lines) {
        // F3 was queued right behind A, and A did arrive, so a missing F3 means it was kept out
        // and not that the events were lost.
        EXPECT_EQ(line.find("F3"), std::string::npos) << "the window's own keys stay out";
    }
}

TEST_F(WindowShellTest, TheGameChangesTheOpenWindowAndHearsItLoseTheFocus) {
    // The fixture installs no window control, so the test adds one before the run starts.
    auto& control = engine_->AddSubsystem<engine::WindowControl>();
    auto& input = engine_->GetSubsystem<engine::Input>();
    std::vector<engine::DisplayMode> toggled;
    control.SetToggleListener([&](const engine::DisplayMode& mode) { toggled.push_back(mode); });
    options_.frames = 6;
    glm::ivec2 resized{0};
    bool focusLost = false;
    options_.beforeFrame = [&](engine::Engine&, int frame) {
        // The shell does not hand out its window; the one whose GL context is current on this
        // thread is the window it opened.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (frame == 1) {
            control.Request({{200, 150}, false, false});
            // Read straight after the request, so the new size has to be in effect when Request
            // returns and not a frame later.
            SDL_GetWindowSize(window, &resized.x, &resized.y);
            PressKey(SDLK_F11);
        }
        if (frame == 3) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            // Names the shell's window as the one concerned, as a real focus event would.
            event.window.windowID = SDL_GetWindowID(window);
            SDL_PushEvent(&event);
        }
        if (frame == 5) {
            // Two frames after the event was queued, so the shell has had time to read it and pass
            // it on to the input.
            focusLost = !input.HasFocus();
        }
    };
    if (!Run()) {
        return;
    }
    EXPECT_EQ(resized, glm::ivec2(200, 150));
    EXPECT_TRUE(control.Mode().fullscreen) << "F11 goes through the control, which knows it";
    // Still the size requested in frame 1: going fullscreen with F11 must not overwrite the size
    // the window had.
    EXPECT_EQ(control.Mode().size, glm::ivec2(200, 150));
    EXPECT_EQ(toggled, std::vector<engine::DisplayMode>{control.Mode()})
        << "the listener hears the player's key, not the game's own request";
    EXPECT_TRUE(focusLost);
}

} // namespace
