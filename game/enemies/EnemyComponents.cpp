/*
 * Makes the enemy-related component types known to the engine's registry by calling each type's
 * own RegisterType in turn. A new concrete enemy needs its call added here, after EnemyBase,
 * because the spider and the stickman name "EnemyBase" as the type they inherit from.
 */
#include "game/enemies/EnemyComponents.h"

#include "game/enemies/EnemyBase.h"
#include "game/enemies/EnemySpider.h"
#include "game/enemies/EnemyStickman.h"
#include "game/enemies/EnemyStickmanMelee.h"
#include "game/enemies/EnemyStickmanZombie.h"
#include "game/enemies/ExplosionDamage.h"
#include "game/enemies/LavaBall.h"
#include "game/enemies/TrainingEnemy.h"

namespace game {

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
    // The base first: concrete enemies inherit its fields and methods.
    EnemyBase::RegisterType(registry);
    EnemyStickman::RegisterType(registry);
    EnemyStickmanMelee::RegisterType(registry);
    EnemyStickmanZombie::RegisterType(registry);
    EnemySpider::RegisterType(registry);
    TrainingEnemy::RegisterType(registry);
    TrainingEnemyActivateTrigger::RegisterType(registry);
    LavaBall::RegisterType(registry);
    ExplosionDamage::RegisterType(registry);
}

} // namespace game
