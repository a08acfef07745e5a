#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

// Drifts its object at a steady velocity (clouds, conveyor crates), in world axes or its own.
class MoveTransform final : public engine::Component {
public:
    enum class Space { World, Self };

    static void RegisterType(engine::ComponentRegistry& registry);

    void SetSpeed(engine::Vec3 direction) { _direction = direction; }
    void Update() override;

private:
    engine::Vec3 _direction{0.0f};
    Space _space = Space::Self;
};

} // namespace game

template <>
struct engine::EnumNames<game::MoveTransform::Space> {
    static constexpr std::array<std::string_view, 2> kNames{"World", "Self"};
};
