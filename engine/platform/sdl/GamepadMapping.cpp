/*
 * Turns SDL controller events into axis values and key presses for the game's input. Axis events
 * become either stick axes or, past a threshold, trigger keys; buttons and triggers both end in
 * one count of holders per key, which decides when the input hears a press or a release. A removal
 * event undoes what was held. Opened controllers are kept by their SDL instance id, and a handle
 * closes when its entry goes.
 */
#include "engine/platform/sdl/GamepadMapping.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sticks rest a little off centre; below this they count as centred.
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerPressed = 0.5f;

// Sint16 reaches -32768, which divides to just below -1, hence the clamp.
float Normalised(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// Values past the dead zone are not rescaled: 0.14 gives 0, while 0.15 passes as 0.15.
float WithDeadZone(float value) {
    return std::abs(value) < kStickDeadZone ? 0.0f : value;
}

struct ButtonName {
    SDL_GameControllerButton button;
    std::string_view name;
};

constexpr ButtonName kButtonNames[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "Guide"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LeftStick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RightStick"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LeftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RightShoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "DPadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DPadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "DPadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "DPadRight"},
};

std::string GamepadKey(std::string_view name) {
    return std::string(Input::kGamepadKeyPrefix) + std::string(name);
}
} // namespace

std::string GamepadMapping::KeyOf(SDL_GameControllerButton button) {
    for (const auto& [known, name] : kButtonNames) {
        if (known == button) {
            return GamepadKey(name);
        }
    }
    return {};
}

GamepadMapping::~GamepadMapping() = default;

bool GamepadMapping::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // SDL's added event carries a device index, its removed event an instance id, so the two
        // handlers take different numbers.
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
        if (const std::string key =
                KeyOf(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            !key.empty()) {
            Hold(key, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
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
    // This covers keys held on the other controllers as well; their later releases find a count of
    // 0 and stay there. Entries remain, only counts are cleared.
    for (auto& [key, holders] : holders_) {
        if (holders > 0) {
            holders = 0;
            input_.OnKeyUp(key);
        }
    }
    leftTriggerHeld_ = rightTriggerHeld_ = false;
}

void GamepadMapping::OnAxis(SDL_GameControllerAxis axis, float value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        input_.SetAxisSource("Horizontal", kAxisSource, WithDeadZone(value));
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's stick y grows downwards; "Vertical" is +1 forwards.
        input_.SetAxisSource("Vertical", kAxisSource, -WithDeadZone(value));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        OnTrigger("LeftTrigger", leftTriggerHeld_, value);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        OnTrigger("RightTrigger", rightTriggerHeld_, value);
        break;
    default:
        break;
    }
}

// Axis events can come for each small movement; only a crossing is passed on. For 0.3, 0.6, 0.8,
// 0.4 the key goes down at 0.6 and up at 0.4.
void GamepadMapping::OnTrigger(std::string_view key, bool& held, float value) {
    const bool pressed = value > kTriggerPressed;
    if (pressed != held) {
        held = pressed;
        Hold(GamepadKey(key), pressed);
    }
}

void GamepadMapping::Hold(const std::string& key, bool down) {
    int& holders = holders_[key];
    const int before = holders;
    // Two controllers pressing one button count 1 then 2, and only the first press reaches the
    // input; the clamp keeps a release without a press from going to -1 and swallowing the next
    // press.
    holders = std::max(0, holders + (down ? 1 : -1));
    if (before == 0 && holders > 0) {
        input_.OnKeyDown(key);
    } else if (before > 0 && holders == 0) {
        input_.OnKeyUp(key);
    }
}

} // namespace engine
