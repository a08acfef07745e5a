#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
class ComponentRegistry;
} // namespace engine

namespace game {

// The trigger zones of a level scene. Each reacts only to the object tagged "Player".

// The level's goal: entering it wins the level.
class GameFinishTrigger final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void OnTriggerEnter(engine::Collider& other) override;
};

// Acid, fire, a drop: every physics step inside costs the frame time in health, so standing in
// it takes about one full health a second.
class GameHealthDecreaseTrigger final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void Drain(const engine::Collider& other) const;
};

// Falling out of the level: the level starts again.
class GameRestartTrigger final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
