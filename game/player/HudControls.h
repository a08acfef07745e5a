#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace game {

// What a player character does on the HUD's shoot and turn buttons.
struct HudControlHandlers {
    std::function<void()> shootPressed;
    std::function<void()> shootReleased;
    std::function<void()> turnPressed;
};

// Hands a HUD's shoot and turn buttons to a player character; the handlers go away with
// `owner`, so a button never calls a character that died.
void AttachHudControls(const engine::Handle<engine::GameObject>& shootButton,
                       const engine::Handle<engine::GameObject>& turnButton,
                       engine::Component& owner, HudControlHandlers handlers);

} // namespace game
