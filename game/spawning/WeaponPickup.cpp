/*
 * Hands the player the weapon held in `_weaponType` and then removes the pickup, unless the player
 * is on team 0.
 */
#include "game/spawning/WeaponPickup.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"

#include <string>

namespace game {

void WeaponPickup::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<WeaponPickup>("WeaponPickup")
        .Field("_weaponType", &WeaponPickup::_weaponType);
}

void WeaponPickup::OnPlayerEnter() {
    // Team 0 gets only the tip, and the early return leaves the pickup where it is.
    if (GameModel::TeamIndex == 0) {
        ShowSpecialCharacterTip();
        return;
    }
    SpawnCollectEffect();
    GameModel::SetWeapon(_weaponType);
    GameModel::LogEvent("Pickup Weapon " + std::string(engine::EnumName(_weaponType)));
    engine().Destroy(gameObject());
}

} // namespace game
