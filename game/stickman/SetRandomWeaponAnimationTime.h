#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Starts a floating weapon's "WeaponFloat" state at a random phase, so that several floating
// weapons do not bob in step.
class SetRandomWeaponAnimationTime final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr const char* kFloatState = "WeaponFloat";

    void Start() override;
};

} // namespace game
