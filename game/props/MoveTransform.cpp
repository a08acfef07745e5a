/*
 * Moves the object by velocity times frame time, so its speed does not depend on the frame rate.
 */
#include "game/props/MoveTransform.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void MoveTransform::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<MoveTransform>("MoveTransform")
        .Field("_direction", &MoveTransform::_direction)
        .Field("_space", &MoveTransform::_space);
}

void MoveTransform::Update() {
    const engine::Vec3 step = _direction * engine().time().DeltaTime();
    // In Self space the step is turned with the object first, so it follows the object's current
    // rotation.
    transform().Translate(_space == Space::Self ? transform().TransformDirection(step) : step);
}

} // namespace game
