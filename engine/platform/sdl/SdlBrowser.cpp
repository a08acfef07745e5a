/*
 * Passes a URL to SDL and returns nothing on success or a reason, never an empty one, on failure.
 */
#include "engine/platform/sdl/SdlBrowser.h"

#include <SDL.h>

namespace engine {

std::optional<std::string> SdlBrowser::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        const std::string reason = SDL_GetError();
        return reason.empty() ? std::string("the system has no browser to open it") : reason;
    }
    return std::nullopt;
}

} // namespace engine
