/*
 * Feeds the player on contact and turns the excess into health, then destroys itself.
 */
#include "game/spawning/FoodPickup.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"

namespace game {

void FoodPickup::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<FoodPickup>("FoodPickup");
}

void FoodPickup::OnPlayerEnter() {
    if (GameModel::TeamIndex == 0) {
        ShowSpecialCharacterTip();
        return;
    }
    SpawnCollectEffect();
    const float amount = 0.4f * engine().random().Value() + 0.4f;
    const float food = GameModel::Food();
    GameModel::SetFood(food + amount + 0.1f);
    // With food at 0.7 and an amount of 0.5, SetFood gets 1.3 and 0.2 goes to health; the extra
    // 0.1 is left out of the surplus.
    if (const float surplus = amount + food - 1.0f; surplus > 0.0f) {
        GameModel::AddHealth(surplus);
    }
    GameModel::LogEvent("Pickup Food");
    // Pickup::OnTriggerEnter still reads this object's parent afterwards, so it relies on the
    // object outliving this call.
    engine().Destroy(gameObject());
}

} // namespace game
