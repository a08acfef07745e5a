#include "game/flow/FlowComponents.h"

#include "game/flow/GameController.h"

namespace game {

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
    GameController::RegisterType(registry);
}

} // namespace game
