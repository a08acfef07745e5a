#pragma once

namespace engine {

class Engine;

// Adds the Input subsystem with the actions of the content's Input/Actions.json, when there is
// one. Install it before every other module, so input is gathered first in the frame and the
// UI and joystick kit find it.
void InstallInput(Engine& engine);

} // namespace engine
