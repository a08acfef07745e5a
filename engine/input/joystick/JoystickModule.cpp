#include "engine/input/joystick/JoystickModule.h"

#include "engine/core/Engine.h"
#include "engine/input/joystick/JoystickBodyBinding.h"
#include "engine/input/joystick/VirtualJoystick.h"

namespace engine {

void InstallJoystick(Engine& engine) {
    VirtualJoystick::RegisterType(engine.registry());
    JoystickBodyBinding::RegisterType(engine.registry());
}

} // namespace engine
