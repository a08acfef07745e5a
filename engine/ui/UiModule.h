#pragma once

namespace engine {

class Engine;

// Adds the UI subsystem and registers the UI component types. Needs InstallInput first: the UI
// reads its presses and the screen size from the Input subsystem.
void InstallUi(Engine& engine);

} // namespace engine
