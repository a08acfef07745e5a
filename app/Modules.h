#pragma once

#include "engine/platform/InputScript.h"

namespace engine {
class Engine;
}

namespace app {

// Adds every engine subsystem and registers every component type, in frame order.
void InstallModules(engine::Engine& engine);

// The input-script verbs this build understands, bound to `engine`.
engine::ScriptVerbs MakeScriptVerbs(engine::Engine& engine);

} // namespace app
