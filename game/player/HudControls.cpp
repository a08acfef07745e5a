#include "game/player/HudControls.h"

#include "engine/core/Component.h"
#include "engine/ui/UiButton.h"
#include "game/ui/GameUIView.h"

namespace game {

namespace {
engine::UiButton* ButtonOn(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::UiButton>() : nullptr;
}
} // namespace

void AttachHudControls(const GameUIView& hud, engine::Component& owner,
                       HudControlHandlers handlers) {
    if (engine::UiButton* shoot = ButtonOn(hud.ButtonShootGO)) {
        shoot->Pressed().AddListener(owner, std::move(handlers.shootPressed));
        shoot->Released().AddListener(owner, std::move(handlers.shootReleased));
    }
    if (engine::UiButton* turn = ButtonOn(hud.ButtonTurnGO)) {
        turn->Pressed().AddListener(owner, std::move(handlers.turnPressed));
    }
}

} // namespace game
