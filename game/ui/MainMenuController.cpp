/*
 * Runs the main menu: it switches between three panels, scrolls the level list to the level to
 * play next and starts scene loads. Button handlers show the loading panel and hand a scene name
 * to sceneLoad_, which Update advances each frame, so the load begins only after the panel has had
 * a frame to be drawn. The choice of level reaches the next scene through GameModel, and
 * LoadLevelMenuOnStart tells this menu which panel to open.
 */
#include "game/ui/MainMenuController.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiScrollView.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/model/SceneNames.h"
#include "game/model/WeaponCatalog.h"
#include "game/stickman/StickmanWeaponsView.h"

#include <string>

namespace game {

namespace {
constexpr std::string_view kMainPanelState = "PanelMain";
constexpr float kSetWeaponDelay = 0.01f;

void SetShown(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (panel) {
        panel->SetActive(shown);
    }
}

// Screen height of the middle of a canvas object, in pixels from the top.
float ScreenY(const engine::GameObject& object, engine::Vec2 screen) {
    // The rectangle's y is its top edge, so half the height is added: a top of 100 and a height of
    // 60 give 130.
    const engine::UiLayout layout = engine::LayoutOf(object, screen);
    return layout.rect.y + layout.rect.height * 0.5f;
}
} // namespace

void MainMenuController::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<MainMenuController>("MainMenuController")
        .Field("_mainMenuUI", &MainMenuController::_mainMenuUI)
        .Field("_levelsUI", &MainMenuController::_levelsUI)
        .Field("_loadingUI", &MainMenuController::_loadingUI)
        .Field("_mainMenuAnimator", &MainMenuController::_mainMenuAnimator)
        .Field("_scrollRect", &MainMenuController::_scrollRect)
        .Field("_weaponsView", &MainMenuController::_weaponsView)
        .Field("_middleScreenPos", &MainMenuController::_middleScreenPos)
        .Field("_buttons", &MainMenuController::_buttons)
        .Field("_textVersion", &MainMenuController::_textVersion)
        .Method("DisableAllUI", &MainMenuController::DisableAllUI)
        .Method("SetUIMainMenu", &MainMenuController::SetUIMainMenu)
        .Method("SetLevelsUI", &MainMenuController::SetLevelsUI)
        .Method("SetLoadingUI", &MainMenuController::SetLoadingUI)
        .Method("OnButtonSurvival", &MainMenuController::OnButtonSurvival)
        .Method("OnButtonLevels", &MainMenuController::OnButtonLevels)
        .Method("OnButtonLoadLevel", &MainMenuController::OnButtonLoadLevel)
        .Method("OnButtonVersion", &MainMenuController::OnButtonVersion)
        .Method("OnButtonSelectTeam", &MainMenuController::OnButtonSelectTeam)
        .Method("SetWeapon", &MainMenuController::SetWeapon);
}

void MainMenuController::Start() {
    GameModel::LaunchLogged = true;
    WeaponCatalog::Init();
    // Levels count from 1 and _buttons from 0, so with level 4 unlocked the list scrolls to index
    // 3.
    buttonToShow_ = GameModel::LevelUnlocked() - 1;
    engine().time().SetTimeScale(1.0f);
    // Runs after Start has returned, and by name, so the string must match the one registered in
    // RegisterType.
    Invoke("SetWeapon", kSetWeaponDelay);
    // A match's levels button asked for the level list.
    if (LoadLevelMenuOnStart) {
        OnButtonLevels();
    }
}

void MainMenuController::Update() {
    if (const auto* input = engine().FindSubsystem<engine::Input>();
        input != nullptr && input->GetActionDown(controls::kBack)) {
        engine().Quit();
    }
    StartScrollStep();
    // Without this call a requested scene would never load and the loading panel would stay up.
    sceneLoad_.Update(engine());
}

// Moves the level list one frame's worth until the wanted button passes the middle marker or
// kScrollTime is reached, whichever comes first. It runs whichever panel is showing.
void MainMenuController::StartScrollStep() {
    if (scrollFinished_ || engine().time().SceneTime() >= kScrollTime || !_scrollRect) {
        return;
    }
    // Content offsets grow downwards, so moving the list up is a negative step.
    _scrollRect->MoveContent(engine::Vec2(0.0f, -kScrollSpeed * engine().time().DeltaTime()));
    // An index of -1 turns into a huge unsigned number, so the one size test below covers both
    // ends. Without a target the list has still moved this frame and goes on until the time runs
    // out.
    const auto index = static_cast<std::size_t>(buttonToShow_);
    if (index >= _buttons.size() || !_buttons[index] || !_middleScreenPos) {
        return;
    }
    const engine::Vec2 screen = engine::UiScreenSize(engine());
    // Heights are measured from the top, so a smaller value means higher up: a button at 390 has
    // passed a marker at 400. The flag then ends the scrolling for good.
    if (ScreenY(*_buttons[index], screen) < ScreenY(*_middleScreenPos, screen)) {
        scrollFinished_ = true;
    }
}

void MainMenuController::DisableAllUI() {
    SetShown(_mainMenuUI, false);
    SetShown(_levelsUI, false);
    SetShown(_loadingUI, false);
}

// The panel is activated before its animator is told to play, as the animator may sit on the
// object just shown.
void MainMenuController::SetUIMainMenu() {
    DisableAllUI();
    SetShown(_mainMenuUI, true);
    if (_mainMenuAnimator) {
        _mainMenuAnimator->Play(kMainPanelState, 0, 0.0f);
    }
}

void MainMenuController::SetLevelsUI() {
    DisableAllUI();
    SetShown(_levelsUI, true);
}

void MainMenuController::SetLoadingUI() {
    DisableAllUI();
    SetShown(_loadingUI, true);
}

void MainMenuController::OnButtonSurvival() {
    SetLoadingUI();
    sceneLoad_.Request(std::string(kSurvivalScene));
}

void MainMenuController::OnButtonLevels() {
    SetLevelsUI();
    // The request is used up here, so the next menu start opens the level list only if the flag is
    // set again.
    LoadLevelMenuOnStart = false;
}

void MainMenuController::OnButtonLoadLevel(int levelIndex) {
    SetLoadingUI();
    // A scene request carries only a name, so the chosen level has to be stored in the model
    // before the scene loads.
    GameModel::LevelIndex = levelIndex;
    GameModel::ClearEnemies();
    sceneLoad_.Request(std::string(kGameLevelsScene));
}

void MainMenuController::OnButtonVersion() {
    if (_textVersion) {
        _textVersion->SetText(GameModel::GetVersionText());
    }
}

void MainMenuController::OnButtonSelectTeam() {
    SetLoadingUI();
    sceneLoad_.Request(std::string(kSelectTeamScene));
}

void MainMenuController::SetWeapon() {
    // All nine values are drawn alike; the two that make a poor menu pose become the machine gun.
    constexpr int kWeaponCount = static_cast<int>(engine::EnumNames<WeaponType>::kNames.size());
    // The count comes from the enum's name table, so an added weapon joins the draw by itself. The
    // cast needs the enum values to run from 0 without gaps.
    auto weapon = static_cast<WeaponType>(engine().random().Range(0, kWeaponCount - 1));
    // With two values redirected, the machine gun comes up three times in nine and each of the
    // other six once.
    if (weapon == WeaponType::None || weapon == WeaponType::Sniper) {
        weapon = WeaponType::MachineGun;
    }
    if (_weaponsView) {
        _weaponsView->SetWeapon(weapon);
    }
}

} // namespace game
