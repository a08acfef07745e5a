/*
 * Hands the engine's ComponentRegistry to each joystick component type, which registers itself
 * there; the registry subsystem has to exist before this runs.
 */
#include "engine/input/joystick/JoystickModule.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/joystick/JoystickBodyBinding.h"
#include "engine/input/joystick/VirtualJoystick.h"

namespace engine {

void InstallJoystick(Engine& engine) {
    VirtualJoystick::RegisterType(engine.GetSubsystem<engine::ComponentRegistry>());
    JoystickBodyBinding::RegisterType(engine.GetSubsystem<engine::ComponentRegistry>());
}

} // namespace engine
