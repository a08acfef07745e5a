#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Collider;
class ComponentRegistry;
} // namespace engine

namespace game {

// Holds an animation back until something first walks into its trigger volume (a door that
// swings open, a trap that springs), then leaves.
class AnimationTrigger final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<engine::Animator> _animator;
};

} // namespace game
