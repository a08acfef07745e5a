/*
 * Opens a window with a GL context, or fails with a reason after undoing whatever had already
 * succeeded. The resulting object owns the window, the context and one initialisation of the SDL
 * subsystems, and its destructor gives them back. The other methods pass sizes, display modes and
 * frame swaps between the engine and SDL, and need an object that has not been moved from.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <cstdlib>
#include <epoxy/gl.h>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// Used for both starting and quitting: SDL counts the users of each subsystem, so the two sets
// must match.
constexpr std::uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

bool IsOffscreenDriver() {
    // Call only once video is initialised: before that SDL returns null, which a string_view
    // cannot be built from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

// SDL falls back to a driver without a screen when no display is reachable.
bool IsHeadlessDriverByAccident() {
    // A set SDL_VIDEODRIVER means the driver was asked for, so it is not an accident.
    return IsOffscreenDriver() && std::getenv("SDL_VIDEODRIVER") == nullptr;
}

// SDL reads these attributes when a context is created, so they must be set before that call. All
// three are replaced together, leaving nothing from an earlier request.
void RequestContext(int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
}

// Tries desktop GL 3.3 core first and GLES 3.0 second; the result is null only when both fail.
SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    RequestContext(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        return context;
    }
    RequestContext(SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    return SDL_GL_CreateContext(window);
}

} // namespace

std::optional<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    if (IsHeadlessDriverByAccident()) {
        SDL_QuitSubSystem(kSubsystems);
        error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY reach none)";
        return std::nullopt;
    }
    std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.display.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.display.size.x, settings.display.size.y, flags);
    if (window == nullptr) {
        // The reason is copied before the cleanup, since later SDL calls may replace the stored
        // error.
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        return std::nullopt;
    }
    SDL_GLContext context = CreateContext(window);
    if (context == nullptr) {
        error = std::string("no OpenGL 3.3 or GLES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return std::nullopt;
    }
    // Some drivers (Xvfb's) refuse a swap interval; the game then runs unsynchronised.
    SDL_GL_SetSwapInterval(settings.display.vsync ? 1 : 0);
    return SdlWindow(window, context, IsOffscreenDriver());
}

// Leaves the source with a null window, which its destructor takes as nothing to release. Open
// relies on this when its temporary moves into the optional.
SdlWindow::SdlWindow(SdlWindow&& other) noexcept
    : window_(std::exchange(other.window_, nullptr))
    , context_(std::exchange(other.context_, nullptr))
    , offscreen_(other.offscreen_) {}

SdlWindow::~SdlWindow() {
    if (window_ == nullptr) {
        return;
    }
    // Released in the reverse of the order they were made: the context, its window, then the
    // subsystems.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

glm::ivec2 SdlWindow::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least one pixel each way, so a caller can divide by the height for an aspect ratio.
    return glm::max(size, glm::ivec2(1));
}

void SdlWindow::Swap() {
    // An offscreen surface's swap neither shows nor finishes anything, and software GL then
    // keeps every frame's work queued: finish each frame so memory stays flat.
    if (offscreen_) {
        glFinish();
    }
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::Apply(const DisplayMode& mode) {
    // The windowed size is kept while fullscreen, for when the player leaves it.
    SDL_SetWindowFullscreen(window_, mode.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!mode.fullscreen) {
        SDL_SetWindowSize(window_, mode.size.x, mode.size.y);
    }
    SDL_GL_SetSwapInterval(mode.vsync ? 1 : 0);
}

void SdlWindow::ToggleFullscreen() {
    // The desktop fullscreen flag includes the bit of plain fullscreen, so either kind counts as
    // fullscreen here.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine
