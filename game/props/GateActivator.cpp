/*
 * Answers a press by playing one fixed animator state; without an animator the press does nothing.
 */
#include "game/props/GateActivator.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"

namespace game {

namespace {
// Must match a state name in the gate's animator.
constexpr std::string_view kOpenState = "Open";
}

void GateActivator::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GateActivator>("GateActivator").Field("_animator", &GateActivator::_animator);
}

void GateActivator::OnPress() {
    if (_animator) {
        _animator->Play(kOpenState);
    }
}

} // namespace game
