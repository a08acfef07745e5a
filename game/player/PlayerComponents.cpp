#include "game/player/PlayerComponents.h"

#include "game/player/BloodScreen.h"
#include "game/player/FollowCameraArm.h"
#include "game/player/StickmanController.h"
#include "game/player/TouchTurnArea.h"

namespace game {

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    StickmanController::RegisterType(registry);
    BloodScreen::RegisterType(registry);
    TouchTurnArea::RegisterType(registry);
    FollowCameraArm::RegisterType(registry);
}

} // namespace game
