#pragma once

namespace engine {

class Engine;

// Adds the content services (the component registry, the asset files of the configured folder
// and the template resources) and makes scenes load from "Scenes/<Name>.json". Every other module
// registers its component types here, so this one is installed first.
void InstallContent(Engine& engine);

} // namespace engine
