/*
 * Sums frame time in a counter that content cannot set and destroys the object once the sum
 * exceeds the limit.
 */
#include "game/props/DestroyAfterTime.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void DestroyAfterTime::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<DestroyAfterTime>("DestroyAfterTime")
        .Field("TimerMax", &DestroyAfterTime::TimerMax);
}

void DestroyAfterTime::Update() {
    elapsed_ += engine().time().DeltaTime();
    // Makes no second request when the object is already destroyed.
    if (elapsed_ > TimerMax && !gameObject().IsDestroyed()) {
        engine().Destroy(gameObject());
    }
}

} // namespace game
