/*
 * Gives a rigid body one random push, in the body's own axes, when the component starts.
 */
#include "game/props/AddRandomForce.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void AddRandomForce::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<AddRandomForce>("AddRandomForce")
        .Field("_rigidbody", &AddRandomForce::_rigidbody)
        .Field("_force", &AddRandomForce::_force);
}

void AddRandomForce::Start() {
    // A force of zero would also turn the ranges below upside down, with bounds of 0 and -1.
    if (!_rigidbody || _force <= 0) {
        return;
    }
    engine::Random& random = engine().random();
    // Sideways in [-force, force), backwards in (-2 force, -force].
    const auto sideways = [&] { return static_cast<float>(random.Range(-_force, _force - 1)); };
    // Separate statements fix the order of the random draws. With a force of 100, z is drawn
    // between -199 and -100.
    const float x = sideways();
    const float y = sideways();
    const float z = static_cast<float>(random.Range(-2 * _force + 1, -_force));
    _rigidbody->AddRelativeForce(engine::Vec3(x, y, z));
}

} // namespace game
