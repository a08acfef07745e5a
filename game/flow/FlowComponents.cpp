/*
 * Passes one registry to the static RegisterType of ten game-flow component types, so that a
 * single call makes them all known.
 */
#include "game/flow/FlowComponents.h"

#include "game/flow/ApplyLevelSettings.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerLevels.h"
#include "game/flow/LevelSettings.h"
#include "game/flow/LevelTriggers.h"
#include "game/flow/LoadGameController.h"
#include "game/flow/PreloadStuff.h"
#include "game/flow/UILoading.h"

namespace game {

// A new flow component needs its own line here; its RegisterType is what ties its content names to
// its fields and methods.
void RegisterFlowComponents(engine::ComponentRegistry& registry) {
    GameController::RegisterType(registry);
    GameControllerLevels::RegisterType(registry);
    ApplyLevelSettings::RegisterType(registry);
    LevelSettings::RegisterType(registry);
    GameFinishTrigger::RegisterType(registry);
    GameHealthDecreaseTrigger::RegisterType(registry);
    GameRestartTrigger::RegisterType(registry);
    LoadGameController::RegisterType(registry);
    UILoading::RegisterType(registry);
    PreloadStuff::RegisterType(registry);
}

} // namespace game
