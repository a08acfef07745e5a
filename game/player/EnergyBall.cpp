#include "game/player/EnergyBall.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/ObjectFactory.h"

namespace game {

void EnergyBall::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<EnergyBall>("EnergyBall");
}

void EnergyBall::Awake() {
    _startTime = engine().time().SceneTime();
}

void EnergyBall::OnTriggerEnter(engine::Collider& /*other*/) {
    // A second contact in the frame of the explosion finds the ball already gone.
    if (gameObject().IsDestroyed() || !(engine().time().SceneTime() > _startTime + kArmingDelay)) {
        return;
    }
    ObjectFactory::SpawnExplosionLavaBall(transform().Position());
    engine().Destroy(gameObject());
}

} // namespace game
