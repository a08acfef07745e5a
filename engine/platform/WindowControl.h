#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

#include <functional>

namespace engine {

class Engine;

// How the game's window shows: its size in windowed mode, fullscreen and vertical sync.
struct DisplayMode {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool vsync = true;

    bool operator==(const DisplayMode&) const = default;
};

// The game's way to the window it may or may not have. It keeps the mode last asked for; the
// window shell opens with it and, while it runs, applies every later request at once. Without
// a window (headless runs, tests) a request is only kept, so the game behaves the same.
class WindowControl final : public Subsystem {
public:
    using Applier = std::function<void(const DisplayMode&)>;

    const DisplayMode& Mode() const { return mode_; }
    void Request(const DisplayMode& mode);
    // The window's own fullscreen key (F11): a request like the game's, which the toggle
    // listener also hears, so the game can keep the player's choice where it keeps the others.
    void ToggleFullscreen();
    void SetToggleListener(Applier listener) { toggleListener_ = std::move(listener); }

    // The window shell, for as long as its window is open; an empty applier detaches it.
    void Attach(Applier applier) { applier_ = std::move(applier); }

private:
    DisplayMode mode_;
    Applier applier_;
    Applier toggleListener_;
};

void InstallWindowControl(Engine& engine);

} // namespace engine
