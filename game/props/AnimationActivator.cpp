/*
 * Fires a trigger on the object's Animator each time a control calls in. Awake looks the Animator
 * up once, and without one the calls do nothing. Which way the animation goes is left to the
 * Animator.
 */
#include "game/props/AnimationActivator.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

#include <string>

namespace game {

void AnimationActivator::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<AnimationActivator>("AnimationActivator")
        .Method("PlayToggleAnimation", &AnimationActivator::PlayToggleAnimation);
}

void AnimationActivator::Awake() {
    animator_ = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
}

void AnimationActivator::PlayToggleAnimation() {
    if (animator_) {
        animator_->SetTrigger(std::string(kTrigger));
    }
}

} // namespace game
