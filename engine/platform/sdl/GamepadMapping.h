#pragma once

#include <SDL.h>
#include <map>
#include <memory>
#include <string_view>

namespace engine {

class Input;

// Game controllers, hot-plugged, played like the keyboard and the on-screen kit:
// - the left stick drives the "Horizontal" and "Vertical" axes (up is +1);
// - the right trigger or the A button shoots, as the key "Left Ctrl";
// - either shoulder button turns, as the key "Q";
// - Back and Start act as the key "Escape" (the phone's Back button);
// - the d-pad sends "DPad Up" ... "DPad Right" and A also sends "Return", which move and press
//   the focus of the menus (UiFocusNavigator); in play nothing listens to those.
class GamepadMapping {
public:
    static constexpr std::string_view kShootKey = "Left Ctrl";
    static constexpr std::string_view kTurnKey = "Q";
    static constexpr std::string_view kBackKey = "Escape";
    static constexpr std::string_view kSubmitKey = "Return";
    static constexpr std::string_view kAxisSource = "gamepad";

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
    void OnButton(SDL_GameControllerButton button, bool down);
    // Keys held by several controls go up only when the last of them is released.
    void Hold(std::string_view key, int& holders, bool down);

    Input& input_;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Closer>> controllers_;
    int shootHolders_ = 0;
    int turnHolders_ = 0;
    int backHolders_ = 0;
    int submitHolders_ = 0;
    bool triggerHeld_ = false;
};

} // namespace engine
