#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

void InstallInput(Engine& engine) {
    engine.AddSubsystem<Input>();
}

} // namespace engine
