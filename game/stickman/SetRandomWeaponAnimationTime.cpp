/*
 * On start, plays the float state from a random point of its cycle, and does nothing on an object
 * that has no animator.
 */
#include "game/stickman/SetRandomWeaponAnimationTime.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void SetRandomWeaponAnimationTime::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<SetRandomWeaponAnimationTime>("SetRandomWeaponAnimationTime");
}

void SetRandomWeaponAnimationTime::Start() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play(kFloatState, 0, engine().random().Value());
    }
}

} // namespace game
