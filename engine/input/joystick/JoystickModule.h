#pragma once

namespace engine {

class Engine;

// Registers the joystick kit's components (VirtualJoystick, JoystickBodyBinding). Needs the
// input, UI and physics modules installed first.
void InstallJoystick(Engine& engine);

} // namespace engine
