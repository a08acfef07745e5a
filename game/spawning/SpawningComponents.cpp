/*
 * Registers the spawning module's component types in one call, by passing the same registry to
 * each class's own RegisterType.
 */
#include "game/spawning/SpawningComponents.h"

#include "game/spawning/EnemySpawner.h"
#include "game/spawning/FoodPickup.h"
#include "game/spawning/FoodSpawner.h"
#include "game/spawning/HealthPickup.h"
#include "game/spawning/HealthSpawner.h"
#include "game/spawning/LevelEnemySpawner.h"
#include "game/spawning/PlayerSpawnPositions.h"
#include "game/spawning/WeaponPickup.h"
#include "game/spawning/WeaponSpawner.h"

namespace game {

// A new component type here needs its own line. The abstract bases Pickup and PickupSpawner have
// none, since they cannot be created themselves.
void RegisterSpawningComponents(engine::ComponentRegistry& registry) {
    EnemySpawner::RegisterType(registry);
    LevelEnemySpawner::RegisterType(registry);
    PlayerSpawnPositions::RegisterType(registry);
    FoodSpawner::RegisterType(registry);
    HealthSpawner::RegisterType(registry);
    WeaponSpawner::RegisterType(registry);
    FoodPickup::RegisterType(registry);
    HealthPickup::RegisterType(registry);
    WeaponPickup::RegisterType(registry);
}

} // namespace game
