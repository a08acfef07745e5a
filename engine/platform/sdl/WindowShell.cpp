/*
 * Opens the window, builds the GUI layer, renderer and input bridge on its GL context, and runs
 * the frame loop over them. Two scope objects lend the tools' GUI and the window's mode control to
 * engine subsystems and withdraw them on the way out. The result is an exit status; a requested
 * screenshot is written after the loop ends, while the window still exists.
 */
#include "engine/platform/sdl/WindowShell.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/FrameLoop.h"
#include "engine/platform/sdl/ImGuiImmediateGui.h"
#include "engine/platform/sdl/ImGuiLayer.h"
#include "engine/platform/sdl/SdlInputBridge.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"

#include <epoxy/gl.h>
#include <iostream>
#include <memory>

namespace engine {

namespace {

// Hands the development tools' GUI to the UI for the run and takes it back after, while the
// ImGui context still exists.
class ToolsGuiScope {
public:
    ToolsGuiScope(Engine& engine, ImGuiLayer& layer)
        : ui_(engine.FindSubsystem<UiSystem>()) {
        if (ui_ != nullptr) {
            ui_->SetImmediateGui(std::make_unique<ImGuiImmediateGui>(layer));
        }
    }
    ToolsGuiScope(const ToolsGuiScope&) = delete;
    ToolsGuiScope& operator=(const ToolsGuiScope&) = delete;
    ~ToolsGuiScope() {
        if (ui_ != nullptr) {
            // The UI outlives this run but the GUI refers to the layer, so a GUI without that
            // reference takes its place.
            ui_->SetImmediateGui(std::make_unique<RecordingGui>());
        }
    }

private:
    UiSystem* ui_;
};

// Lets the game change the window's mode while it is open.
class WindowControlScope {
public:
    WindowControlScope(Engine& engine, SdlWindow& window, const DisplayMode& opened)
        : control_(engine.FindSubsystem<WindowControl>()) {
        if (control_ != nullptr) {
            // Comes before Attach, so reporting the mode the window already has does not go
            // through this callback.
            control_->Request(opened);
            control_->Attach([&window](const DisplayMode& mode) { window.Apply(mode); });
        }
    }
    WindowControlScope(const WindowControlScope&) = delete;
    WindowControlScope& operator=(const WindowControlScope&) = delete;
    ~WindowControlScope() {
        if (control_ != nullptr) {
            // The callback holds the window by reference and must be gone before the window is
            // destroyed.
            control_->Attach(nullptr);
        }
    }

private:
    WindowControl* control_;
};

} // namespace

int WindowShell::Run(Engine& engine, const WindowOptions& options) {
    std::string error;
    auto window = SdlWindow::Open({options.title, options.display}, error);
    if (!window) {
        std::cerr << "riotyard: " << error << " (run with --headless to play without one)\n";
        return kNoWindow;
    }
    // Locals are destroyed in reverse order, so everything declared from here on goes while the
    // window and its context still exist. Moving a declaration changes that order: toolsGui must
    // stay below imgui, and control below window.
    ImGuiLayer imgui(window->Handle(), window->Context(), epoxy_is_desktop_gl());
    ToolsGuiScope toolsGui(engine, imgui);
    gl::GlRenderer renderer(engine);
    SdlInputBridge bridge(engine.GetSubsystem<Input>());

    const WindowControlScope control(engine, *window, options.display);

    FrameLoop loop(engine, *window, bridge, imgui, renderer);
    ScreenCapture* capture = engine.FindSubsystem<ScreenCapture>();
    if (capture != nullptr) {
        // Screen capture is offered only while the loop runs and is withdrawn before the final
        // draw below.
        capture->SetScreenAvailable(true);
    }
    loop.Run(options);
    if (capture != nullptr) {
        capture->SetScreenAvailable(false);
    }

    if (options.screenshot.empty()) {
        return 0;
    }
    // What was shown last is gone once swapped: draw the final state again to capture it.
    loop.Draw();
    if (!gl::WriteScreenshot(options.screenshot, window->DrawableSize())) {
        std::cerr << "riotyard: cannot write the screenshot " << options.screenshot << "\n";
        return kScreenshotFailed;
    }
    return 0;
}

} // namespace engine
