#include "game/enemies/EnemyComponents.h"

#include "game/enemies/EnemyBase.h"

namespace game {

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
    // The base first: concrete enemies inherit its fields and methods.
    EnemyBase::RegisterType(registry);
}

} // namespace game
