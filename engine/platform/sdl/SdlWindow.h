#pragma once

#include "engine/core/Math.h"
#include "engine/platform/WindowControl.h"

#include <SDL.h>
#include <optional>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Riot Yard";
    DisplayMode display;
};

// The game's window with its GL context (3.3 core, or ES 3.0 where that is all there is).
// Opening fails with a reason instead of falling back to an invisible window: SDL picks its
// offscreen driver when there is no display, which only tests ask for (SDL_VIDEODRIVER).
class SdlWindow {
public:
    // The window, or the reason it cannot open in `error`.
    static std::optional<SdlWindow> Open(const WindowSettings& settings, std::string& error);

    SdlWindow(SdlWindow&& other) noexcept;
    SdlWindow& operator=(SdlWindow&&) = delete;
    SdlWindow(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Handle() const { return window_; }
    SDL_GLContext Context() const { return context_; }
    std::uint32_t Id() const { return SDL_GetWindowID(window_); }
    // The window's size in screen coordinates and its drawable size in pixels.
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;

    void ToggleFullscreen();
    // Resizes the window (its windowed size), enters or leaves fullscreen, sets the swap
    // interval.
    void Apply(const DisplayMode& mode);
    // Presents the frame.
    void Swap();

private:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool offscreen)
        : window_(window)
        , context_(context)
        , offscreen_(offscreen) {}

    SDL_Window* window_;
    SDL_GLContext context_;
    bool offscreen_;
};

} // namespace engine
