#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class Rigidbody;
} // namespace engine

namespace game {

// Kicks a body once as it appears, mostly backwards and a little sideways (shell casings,
// debris), so no two pieces fly alike.
class AddRandomForce final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;

private:
    engine::Handle<engine::Rigidbody> _rigidbody;
    int _force = 0;
};

} // namespace game
