/*
 * Sorts each SDL event by type into calls on the engine's input and leaves the types it does not
 * know to the gamepad mapping. Input that is filtered out, such as a key repeat or a right click,
 * still returns true.
 */
#include "engine/platform/sdl/SdlInputBridge.h"

#include "engine/input/Input.h"

namespace engine {

bool SdlInputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // A held key sends more key-down events; only the first counts as a press.
        if (event.key.repeat == 0) {
            input_.OnKeyDown(SDL_GetKeyName(event.key.keysym.sym));
        }
        return true;
    case SDL_KEYUP:
        input_.OnKeyUp(SDL_GetKeyName(event.key.keysym.sym));
        return true;
    case SDL_MOUSEMOTION:
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            input_.OnPointerMove(WindowFraction(event.motion.x, event.motion.y));
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            // The position goes first, so the press or release lands where the click happened.
            input_.OnPointerMove(WindowFraction(event.button.x, event.button.y));
            input_.OnPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
        }
        return true;
    case SDL_FINGERDOWN:
        input_.OnTouchDown(FingerId(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
        return true;
    case SDL_FINGERMOTION:
        input_.OnTouchMove(FingerId(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
        return true;
    case SDL_FINGERUP:
        input_.OnTouchUp(FingerId(event.tfinger.fingerId));
        fingers_.erase(event.tfinger.fingerId);
        // Numbers restart only when no finger is left. If finger 0 lifts while 1 stays down, the
        // next finger becomes 2, so it cannot clash with 1.
        if (fingers_.empty()) {
            nextFinger_ = 0;
        }
        return true;
    default:
        return gamepads_.Handle(event);
    }
}

int SdlInputBridge::FingerId(SDL_FingerID finger) {
    const auto [entry, added] = fingers_.try_emplace(finger, nextFinger_);
    if (added) {
        ++nextFinger_;
    }
    return entry->second;
}

Vec2 SdlInputBridge::WindowFraction(int x, int y) const {
    return Vec2(x, y) / Vec2(windowSize_);
}

} // namespace engine
