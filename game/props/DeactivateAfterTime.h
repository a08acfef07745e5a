#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

// Hides its object again a while after each time it was shown (a hit marker, a muzzle flash),
// counting game time.
class DeactivateAfterTime final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void OnEnable() override;
    void Update() override;

private:
    float _deactivateTime = 0.1f;
    float _timer = 0.0f;
};

} // namespace game
