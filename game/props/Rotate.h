#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

// Spins its object steadily about its own axes (fans, pickups, signs).
class Rotate final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Update() override;

private:
    engine::Vec3 _vector{0.0f};
};

} // namespace game
