/*
 * Connects a character's callbacks to the HUD's shoot and turn buttons. An object that is unset or
 * carries no UiButton is skipped, and the other button is still connected.
 */
#include "game/player/HudControls.h"

#include "engine/core/Component.h"
#include "engine/ui/UiButton.h"

namespace game {

namespace {
engine::UiButton* ButtonOn(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::UiButton>() : nullptr;
}
} // namespace

void AttachHudControls(const engine::Handle<engine::GameObject>& shootButton,
                       const engine::Handle<engine::GameObject>& turnButton,
                       engine::Component& owner, HudControlHandlers handlers) {
    if (engine::UiButton* shoot = ButtonOn(shootButton)) {
        // The struct is this function's own copy, so moving the callbacks out leaves the caller's
        // untouched.
        shoot->Pressed().AddListener(owner, std::move(handlers.shootPressed));
        shoot->Released().AddListener(owner, std::move(handlers.shootReleased));
    }
    if (engine::UiButton* turn = ButtonOn(turnButton)) {
        turn->Pressed().AddListener(owner, std::move(handlers.turnPressed));
    }
}

} // namespace game
