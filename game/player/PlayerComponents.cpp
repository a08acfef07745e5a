/*
 * Registers the component types of the player, from the two character controllers to their HUD
 * parts, camera arm and energy ball, by calling each type's own RegisterType. A further type needs
 * its own call here to be included.
 */
#include "game/player/PlayerComponents.h"

#include "game/player/BloodScreen.h"
#include "game/player/ButtonShootRobot.h"
#include "game/player/EnergyBall.h"
#include "game/player/FollowCameraArm.h"
#include "game/player/StickmanController.h"
#include "game/player/StickmanControllerZombie.h"
#include "game/player/TouchTurnArea.h"

namespace game {

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    StickmanController::RegisterType(registry);
    BloodScreen::RegisterType(registry);
    TouchTurnArea::RegisterType(registry);
    FollowCameraArm::RegisterType(registry);
    StickmanControllerZombie::RegisterType(registry);
    ButtonShootRobot::RegisterType(registry);
    EnergyBall::RegisterType(registry);
}

} // namespace game
