/*
 * Gathers the registration of the UI components, from the HUD and end screens to the menus and the
 * settings panel, in one call on the registry. Each type describes its own fields and methods in
 * its RegisterType; only the list of types is kept here.
 */
#include "game/ui/UiComponents.h"

#include "game/ui/ControlRemapper.h"
#include "game/ui/GameOverUI.h"
#include "game/ui/GameTextsEffects.h"
#include "game/ui/GameUIView.h"
#include "game/ui/GameUIViewLevels.h"
#include "game/ui/KillsStatsLabel.h"
#include "game/ui/LevelButton.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SelectTeamController.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/SpecialModeButton.h"
#include "game/ui/TeamVictoryUI.h"
#include "game/ui/ZombieTip.h"

namespace game {

// SpecialModeButton has no entry of its own because it is abstract; its three concrete buttons are
// registered instead.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
    KillsStatsLabel::RegisterType(registry);
    GameUIView::RegisterType(registry);
    GameUIViewLevels::RegisterType(registry);
    GameOverUI::RegisterType(registry);
    TeamVictoryUI::RegisterType(registry);
    GameTextsEffects::RegisterType(registry);
    ZombieTip::RegisterType(registry);
    MainMenuController::RegisterType(registry);
    LevelButton::RegisterType(registry);
    SelectTeamController::RegisterType(registry);
    ZombieModeButton::RegisterType(registry);
    RobotModeButton::RegisterType(registry);
    SuperheroModeButton::RegisterType(registry);
    SettingsPanel::RegisterType(registry);
    ControlRemapper::RegisterType(registry);
}

} // namespace game
