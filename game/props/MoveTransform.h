#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace engine {
class ComponentRegistry;
}

namespace game {

// The axes a MoveTransform moves along.
enum class MoveSpace { World, Self };

// Moves an object steadily: `_direction` units per second along the world's axes or the
// object's own (so a thrown ball flies where it faces).
class MoveTransform final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void SetSpeed(engine::Vec3 direction) { _direction = direction; }
    engine::Vec3 Direction() const { return _direction; }

    void Update() override;

private:
    engine::Vec3 _direction{0.0f};
    MoveSpace _space = MoveSpace::Self;
};

} // namespace game

template <>
struct engine::EnumNames<game::MoveSpace> {
    static constexpr std::array<std::string_view, 2> kNames{"World", "Self"};
};
