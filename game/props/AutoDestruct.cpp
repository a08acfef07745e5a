/*
 * Adds up frame time and destroys the whole object once the sum passes the limit.
 */
#include "game/props/AutoDestruct.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void AutoDestruct::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<AutoDestruct>("AutoDestruct")
        .Field("_timerMax", &AutoDestruct::_timerMax)
        .Field("_timer", &AutoDestruct::_timer);
}

void AutoDestruct::Update() {
    _timer += engine().time().DeltaTime();
    // The timer is a content field too: starting at 0.4 with a limit of 1.0 leaves about 0.6
    // seconds.
    if (_timer > _timerMax && !gameObject().IsDestroyed()) {
        engine().Destroy(gameObject());
    }
}

} // namespace game
