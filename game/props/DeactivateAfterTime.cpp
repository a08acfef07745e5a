/*
 * Counts frame time and deactivates its object once the count passes the limit; enabling it again
 * starts a new count.
 */
#include "game/props/DeactivateAfterTime.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void DeactivateAfterTime::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<DeactivateAfterTime>("DeactivateAfterTime")
        .Field("_deactivateTime", &DeactivateAfterTime::_deactivateTime)
        .Field("_timer", &DeactivateAfterTime::_timer);
}

void DeactivateAfterTime::OnEnable() {
    // Clears what a showing cut short from outside has left, so the next one gets its full time.
    _timer = 0.0f;
}

void DeactivateAfterTime::Update() {
    _timer += engine().time().DeltaTime();
    if (_timer > _deactivateTime) {
        _timer = 0.0f;
        gameObject().SetActive(false);
    }
}

} // namespace game
