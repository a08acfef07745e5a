#pragma once

#include "engine/input/InputScript.h"

namespace engine {
class Engine;
}

namespace app {

// Adds the services the modules build on: content (which every module registers its component
// types with) and the settings store. Test worlds add these themselves.
void InstallServices(engine::Engine& engine);

// Adds every engine subsystem and registers every component type, in frame order.
void InstallModules(engine::Engine& engine);

// The input-script verbs this build understands, bound to `engine`.
engine::ScriptVerbs MakeScriptVerbs(engine::Engine& engine);

} // namespace app
