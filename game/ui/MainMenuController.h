#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/CoveredSceneLoad.h"

#include <vector>

namespace engine {
class Animator;
class ComponentRegistry;
class UiLabel;
class UiScrollView;
} // namespace engine

namespace game {

class StickmanWeaponsView;

// Runs the main menu: its three panels (main, level list, loading), the start-up scroll of the
// level list towards the highest unlocked level, the menu stickman's weapon and the buttons
// that start a survival match, a level or the side selection.
class MainMenuController final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The next main menu opens on the level list (a match's levels button sets it).
    static inline bool LoadLevelMenuOnStart = false;

    static constexpr float kScrollSpeed = 25.0f;
    static constexpr float kScrollTime = 4.0f;

    void Start() override;
    void Update() override;

    void DisableAllUI();
    void SetUIMainMenu();
    void SetLevelsUI();
    void SetLoadingUI();
    void OnButtonSurvival();
    void OnButtonLevels();
    void OnButtonLoadLevel(int levelIndex);
    void OnButtonVersion();
    // Beyond the survival match with the side last played: choose the side first.
    void OnButtonSelectTeam();
    void SetWeapon();

    bool StartScrollFinished() const { return scrollFinished_; }

private:
    void StartScrollStep();

    engine::Handle<engine::GameObject> _mainMenuUI;
    engine::Handle<engine::GameObject> _levelsUI;
    engine::Handle<engine::GameObject> _loadingUI;
    engine::Handle<engine::Animator> _mainMenuAnimator;
    engine::Handle<engine::UiScrollView> _scrollRect;
    engine::Handle<StickmanWeaponsView> _weaponsView;
    engine::Handle<engine::GameObject> _middleScreenPos;
    std::vector<engine::Handle<engine::GameObject>> _buttons;
    engine::Handle<engine::UiLabel> _textVersion;
    CoveredSceneLoad sceneLoad_;
    bool scrollFinished_ = false;
    int buttonToShow_ = 0;
};

} // namespace game
