#pragma once

namespace game {

// The main menu's state that outlives scene loads. The menu component itself comes with the
// menu scenes; the survival HUD's levels button already asks the menu to open its level list.
class MainMenuController {
public:
    MainMenuController() = delete;

    // The next main menu opens on the level list.
    static inline bool LoadLevelMenuOnStart = false;
};

} // namespace game
