#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
class ComponentRegistry;
} // namespace engine

namespace game {

// The special characters' thrown ball. It arms itself 0.15 s after it appears, so it passes
// through its thrower, and on the first contact after that turns into an explosion. Its
// template moves it; this component only decides when it explodes.
class EnergyBall final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr float kArmingDelay = 0.15f;

    // The clock starts as the ball appears: the physics step after its throw reports the
    // contact with the thrower before the ball's first frame would start it.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float _startTime = 0.0f;
};

} // namespace game
