/*
 * Handles what the player characters share when hurt and when dying. TakeDamageReport only decides
 * whether death is due; the caller then places its ragdoll and calls EndLife.
 */
#include "game/player/PlayerLife.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/model/GameModel.h"
#include "game/stickman/StickmanSounds.h"

namespace game {

bool PlayerLife::TakeDamageReport(const engine::Component& character, StickmanSounds* sounds,
                                  bool fromEnemy) {
    if (character.gameObject().IsDestroyed()) {
        return false;
    }
    if (fromEnemy && sounds != nullptr) {
        sounds->PlayGetDamage();
    }
    // Health of exactly 0 is still alive.
    return GameModel::Health() < 0.0f;
}

void PlayerLife::EndLife(engine::Component& character, engine::Camera* camera) {
    GameModel::LogEvent("Died");
    if (camera != nullptr) {
        // This comes before Destroy, so that a camera parented to the character is not removed
        // with it.
        camera->transform().SetParent(character.transform().Parent(), true);
    }
    GameModel::RaiseGameOver();
    character.engine().Destroy(character.gameObject());
}

} // namespace game
