#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace game {

class GameUIView;

// What a player character does on the HUD's shoot and turn buttons.
struct HudControlHandlers {
    std::function<void()> shootPressed;
    std::function<void()> shootReleased;
    std::function<void()> turnPressed;
};

// Hands the HUD's shoot and turn buttons to a player character; the handlers go away with
// `owner`, so a button never calls a character that died.
void AttachHudControls(const GameUIView& hud, engine::Component& owner,
                       HudControlHandlers handlers);

} // namespace game
