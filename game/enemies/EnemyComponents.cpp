#include "game/enemies/EnemyComponents.h"

#include "game/enemies/EnemyBase.h"
#include "game/enemies/EnemyStickman.h"

namespace game {

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
    // The base first: concrete enemies inherit its fields and methods.
    EnemyBase::RegisterType(registry);
    EnemyStickman::RegisterType(registry);
}

} // namespace game
