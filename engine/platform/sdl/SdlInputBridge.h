#pragma once

#include "engine/core/Math.h"
#include "engine/platform/sdl/GamepadMapping.h"

#include <SDL.h>
#include <map>

namespace engine {

class Input;

// Turns SDL's keyboard, mouse, touch and controller events into engine input. Positions become
// fractions of the window; finger ids become small numbers in the order fingers went down.
class SdlInputBridge {
public:
    explicit SdlInputBridge(Input& input)
        : input_(input)
        , gamepads_(input) {}

    // The window's size in its own coordinates, for mouse positions.
    void SetWindowSize(glm::ivec2 size) { windowSize_ = glm::max(size, glm::ivec2(1)); }
    // True when the event was input (and has been fed).
    bool Handle(const SDL_Event& event);

private:
    int FingerId(SDL_FingerID finger);
    Vec2 WindowFraction(int x, int y) const;

    Input& input_;
    GamepadMapping gamepads_;
    glm::ivec2 windowSize_{1};
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 0;
};

} // namespace engine
