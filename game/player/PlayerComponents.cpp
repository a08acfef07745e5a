#include "game/player/PlayerComponents.h"

#include "game/player/BloodScreen.h"
#include "game/player/SetRandomWeaponAnimationTime.h"
#include "game/player/StickmanController.h"
#include "game/player/StickmanSounds.h"
#include "game/player/StickmanWeaponsView.h"
#include "game/player/TeamMaterialSetter.h"
#include "game/player/TouchTurnArea.h"
#include "game/player/WeaponFiring.h"

namespace game {

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    StickmanController::RegisterType(registry);
    StickmanWeaponsView::RegisterType(registry);
    WeaponFiring::RegisterType(registry);
    StickmanSounds::RegisterType(registry);
    SetRandomWeaponAnimationTime::RegisterType(registry);
    BloodScreen::RegisterType(registry);
    TeamMaterialSetter::RegisterType(registry);
    TouchTurnArea::RegisterType(registry);
}

} // namespace game
