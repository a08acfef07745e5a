/*
 * Passes one registry to six component types in turn, so a new stickman component needs a line
 * here too.
 */
#include "game/stickman/StickmanComponents.h"

#include "game/stickman/SetRandomWeaponAnimationTime.h"
#include "game/stickman/SpecialLookSetter.h"
#include "game/stickman/StickmanSounds.h"
#include "game/stickman/StickmanWeaponsView.h"
#include "game/stickman/TeamMaterialSetter.h"
#include "game/stickman/WeaponFiring.h"

namespace game {

// Each RegisterType supplies its own type's name and any fields and methods; this function decides
// only which types are included.
void RegisterStickmanComponents(engine::ComponentRegistry& registry) {
    StickmanWeaponsView::RegisterType(registry);
    WeaponFiring::RegisterType(registry);
    StickmanSounds::RegisterType(registry);
    SetRandomWeaponAnimationTime::RegisterType(registry);
    TeamMaterialSetter::RegisterType(registry);
    SpecialLookSetter::RegisterType(registry);
}

} // namespace game
