#include "engine/platform/sdl/GamepadMapping.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sticks rest a little off centre; below this they count as centred.
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerPressed = 0.5f;

float Normalised(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

float WithDeadZone(float value) {
    return std::abs(value) < kStickDeadZone ? 0.0f : value;
}

std::string_view DPadKey(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "DPad Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "DPad Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "DPad Left";
    default:
        return "DPad Right";
    }
}
} // namespace

GamepadMapping::~GamepadMapping() = default;

bool GamepadMapping::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        OnAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis),
               Normalised(event.caxis.value));
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        OnButton(static_cast<SDL_GameControllerButton>(event.cbutton.button),
                 event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    default:
        return false;
    }
}

void GamepadMapping::Open(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        controllers_[id].reset(controller);
    }
}

void GamepadMapping::Close(SDL_JoystickID id) {
    controllers_.erase(id);
    // A controller pulled out mid-move must not leave the player walking or shooting.
    input_.SetAxisSource("Horizontal", kAxisSource, 0.0f);
    input_.SetAxisSource("Vertical", kAxisSource, 0.0f);
    for (auto [key, holders] :
         {std::pair{kShootKey, &shootHolders_}, std::pair{kTurnKey, &turnHolders_},
          std::pair{kBackKey, &backHolders_}, std::pair{kSubmitKey, &submitHolders_}}) {
        if (*holders > 0) {
            *holders = 0;
            input_.OnKeyUp(key);
        }
    }
    triggerHeld_ = false;
}

void GamepadMapping::OnAxis(SDL_GameControllerAxis axis, float value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        input_.SetAxisSource("Horizontal", kAxisSource, WithDeadZone(value));
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's stick y grows downwards; the game's "Vertical" is +1 forwards.
        input_.SetAxisSource("Vertical", kAxisSource, -WithDeadZone(value));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const bool held = value > kTriggerPressed;
        if (held != triggerHeld_) {
            triggerHeld_ = held;
            Hold(kShootKey, shootHolders_, held);
        }
        break;
    }
    default:
        break;
    }
}

void GamepadMapping::OnButton(SDL_GameControllerButton button, bool down) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        Hold(kShootKey, shootHolders_, down);
        Hold(kSubmitKey, submitHolders_, down);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        // One d-pad direction at a time is plenty for moving a focus; no holders to count.
        if (down) {
            input_.OnKeyDown(DPadKey(button));
        } else {
            input_.OnKeyUp(DPadKey(button));
        }
        break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        Hold(kTurnKey, turnHolders_, down);
        break;
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_START:
        Hold(kBackKey, backHolders_, down);
        break;
    default:
        break;
    }
}

void GamepadMapping::Hold(std::string_view key, int& holders, bool down) {
    const int before = holders;
    holders = std::max(0, holders + (down ? 1 : -1));
    if (before == 0 && holders > 0) {
        input_.OnKeyDown(key);
    } else if (before > 0 && holders == 0) {
        input_.OnKeyUp(key);
    }
}

} // namespace engine
