/*
 * Offers health by reactivating one kept object, while the base class does the timing.
 */
#include "game/spawning/HealthSpawner.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

void HealthSpawner::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<HealthSpawner>("HealthSpawner")
        .Field("_countdown", &HealthSpawner::_countdown)
        .Field("_health", &HealthSpawner::_health)
        .Method("StartEmpty", &HealthSpawner::StartEmpty);
}

void HealthSpawner::Offer() {
    // Without an object this does nothing, yet the base class already counts the offer as made.
    if (engine::GameObject* health = _health.Get()) {
        health->SetActive(true);
    }
}

} // namespace game
