/*
 * Heals the player on contact and hides the pack, keeping the object so that HealthSpawner can
 * activate it again.
 */
#include "game/spawning/HealthPickup.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"

namespace game {

void HealthPickup::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<HealthPickup>("HealthPickup");
}

void HealthPickup::OnPlayerEnter() {
    SpawnCollectEffect();
    GameModel::AddHealth(0.5f * engine().random().Value() + 0.3f);
}

void HealthPickup::AfterEnter() {
    // Runs for whatever entered, not just the player.
    gameObject().SetActive(false);
}

} // namespace game
