#pragma once

#include <SDL.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Input;

// Game controllers, hot-plugged. The left stick drives the "Horizontal" and "Vertical" axes
// (up is +1); every button is a key named "Gamepad " and the button ("Gamepad A",
// "Gamepad Start", "Gamepad LeftShoulder"), and each trigger is a key that is held while it is
// pressed more than half way ("Gamepad LeftTrigger", "Gamepad RightTrigger"). What the keys do
// is the content's to say, through the input actions.
class GamepadMapping {
public:
    static constexpr std::string_view kAxisSource = "gamepad";

    // The key of a button, "Gamepad A"; empty for a button this mapping does not know.
    static std::string KeyOf(SDL_GameControllerButton button);

    explicit GamepadMapping(Input& input)
        : input_(input) {}
    GamepadMapping(const GamepadMapping&) = delete;
    GamepadMapping& operator=(const GamepadMapping&) = delete;
    ~GamepadMapping();

    // Takes controller events; false for every other event.
    bool Handle(const SDL_Event& event);

private:
    struct Closer {
        void operator()(SDL_GameController* controller) const {
            SDL_GameControllerClose(controller);
        }
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void OnAxis(SDL_GameControllerAxis axis, float value);
    void OnTrigger(std::string_view key, bool& held, float value);
    // A key held on several controllers goes up only when the last of them lets go.
    void Hold(const std::string& key, bool down);

    Input& input_;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Closer>> controllers_;
    std::map<std::string, int, std::less<>> holders_;
    bool leftTriggerHeld_ = false;
    bool rightTriggerHeld_ = false;
};

} // namespace engine
