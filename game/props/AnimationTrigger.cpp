/*
 * Switches an animator off at start and back on at the first accepted trigger entry, then destroys
 * only this component, so the object and its running animation stay.
 */
#include "game/props/AnimationTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void AnimationTrigger::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<AnimationTrigger>("AnimationTrigger")
        .Field("_animator", &AnimationTrigger::_animator);
}

void AnimationTrigger::Start() {
    if (_animator) {
        _animator->SetEnabled(false);
    }
}

void AnimationTrigger::OnTriggerEnter(engine::Collider&) {
    // Several colliders can enter in one step; only the first one counts.
    if (!HasStarted() || !Enabled()) {
        return;
    }
    if (_animator) {
        _animator->SetEnabled(true);
    }
    // Disabling comes first so that the guard above turns away further entries in the same step.
    SetEnabled(false);
    engine().Destroy(*this);
}

} // namespace game
