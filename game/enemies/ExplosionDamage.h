#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// The blast of a lava ball or of the robot's energy ball: every gun stickman whose own collider
// enters the blast's trigger takes far more than its health, credited to the player. Nothing
// else is hurt by it: not the player, not zombies, melee stickmen, spiders or the dummy.
class ExplosionDamage final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr float kDamage = 10.0f;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
