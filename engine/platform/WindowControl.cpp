/*
 * Keeps the requested display mode and passes each request to the attached applier.
 */
#include "engine/platform/WindowControl.h"

#include "engine/core/Engine.h"

namespace engine {

void WindowControl::Request(const DisplayMode& mode) {
    // Stored before the applier runs, so Mode() already answers with the new mode inside it.
    mode_ = mode;
    if (applier_) {
        applier_(mode_);
    }
}

void WindowControl::ToggleFullscreen() {
    DisplayMode mode = mode_;
    mode.fullscreen = !mode.fullscreen;
    Request(mode);
    if (toggleListener_) {
        toggleListener_(mode_);
    }
}

void InstallWindowControl(Engine& engine) {
    engine.AddSubsystem<WindowControl>();
}

} // namespace engine
