/*
 * Adds up frame time on a thrown ball and, once the fuse is exceeded, replaces the ball with an
 * explosion at its position.
 */
#include "game/enemies/LavaBall.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/ObjectFactory.h"

namespace game {

void LavaBall::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<LavaBall>("LavaBall").Field("_fuseTime", &LavaBall::_fuseTime);
}

void LavaBall::Update() {
    _timer += engine().time().DeltaTime();
    if (_timer > _fuseTime) {
        // Spawned first, while the ball still gives the position.
        ObjectFactory::SpawnExplosionLavaBall(transform().Position());
        engine().Destroy(gameObject());
    }
}

} // namespace game
