#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class Transform;
} // namespace engine

namespace game {

// Turns its object horizontally towards the standard player stickman (a guard, a turret); it
// leaves when there is no such player (the special character or a menu).
class LookAtStickman final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> _target;
};

} // namespace game
