/*
 * Passes press and release of a HUD button on to the player character. Start hooks the button's
 * events to the two handlers, and each handler looks the player up again in GameModel, so no
 * character is stored here.
 */
#include "game/player/TouchTurnArea.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiButton.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"
#include "game/player/StickmanControllerZombie.h"

namespace game {

void TouchTurnArea::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<TouchTurnArea>("TouchTurnArea")
        .Method("OnBeginPressLR", &TouchTurnArea::OnBeginPressLR)
        .Method("OnEndPressLR", &TouchTurnArea::OnEndPressLR);
}

void TouchTurnArea::Start() {
    // On an object without a button nothing is hooked up, and the handlers run only if called by
    // their registered names.
    if (auto* area = GetComponent<engine::UiButton>()) {
        area->Pressed().AddListener(*this, [this] { OnBeginPressLR(); });
        area->Released().AddListener(*this, [this] { OnEndPressLR(); });
    }
}

// The two handles are tested independently, so whichever is set gets the press.
void TouchTurnArea::OnBeginPressLR() {
    if (StickmanController* player = GameModel::Player.Get()) {
        player->OnBeginPressLR();
    }
    if (StickmanControllerZombie* special = GameModel::PlayerZombie.Get()) {
        special->OnBeginPressLR();
    }
}

void TouchTurnArea::OnEndPressLR() {
    if (StickmanController* player = GameModel::Player.Get()) {
        player->OnEndPressLR();
    }
    if (StickmanControllerZombie* special = GameModel::PlayerZombie.Get()) {
        special->OnEndPressLR();
    }
}

} // namespace game
