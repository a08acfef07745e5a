/*
 * Turns its object a little on each update by a vector bound to a content field.
 */
#include "game/props/Rotate.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void Rotate::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<Rotate>("Rotate").Field("_vector", &Rotate::_vector);
}

void Rotate::Update() {
    // Scaling by the frame's time makes _vector a rate per second, whatever the frame rate.
    transform().RotateLocal(_vector * engine().time().DeltaTime());
}

} // namespace game
