/*
 * Drives the levels HUD from the static GameModel. Hit and weapon events refresh the health bar,
 * the ammunition bar's visibility and the shoot button, while Update polls only the ammunition
 * ratio. Panels change only when one of the switch methods is called, and all but SetGameUI go
 * through ShowEndPanel. Widget handles are tested before use, so a layout may leave some unset.
 */
#include "game/ui/GameUIViewLevels.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"
#include "game/model/WeaponCatalog.h"
#include "game/ui/HudFormat.h"

namespace game {

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
} // namespace

void GameUIViewLevels::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameUIViewLevels>("GameUIViewLevels")
        .Field("_healthBar", &GameUIViewLevels::_healthBar)
        .Field("_textTimeSurvived", &GameUIViewLevels::_textTimeSurvived)
        .Field("_ammoBar", &GameUIViewLevels::_ammoBar)
        .Field("_uiGame", &GameUIViewLevels::_uiGame)
        .Field("_uiGameOver", &GameUIViewLevels::_uiGameOver)
        .Field("_uiGameWin", &GameUIViewLevels::_uiGameWin)
        .Field("_uiGameComplete", &GameUIViewLevels::_uiGameComplete)
        .Field("_uiGamePause", &GameUIViewLevels::_uiGamePause)
        .Field("_weaponShootButton", &GameUIViewLevels::_weaponShootButton)
        .Field("_bannerPrivacy", &GameUIViewLevels::_bannerPrivacy)
        .Field("ButtonShootGO", &GameUIViewLevels::ButtonShootGO)
        .Field("ButtonTurnGO", &GameUIViewLevels::ButtonTurnGO)
        .Method("SetGameUI", &GameUIViewLevels::SetGameUI)
        .Method("SetUIPause", &GameUIViewLevels::SetUIPause)
        .Method("SetGameOverUI", &GameUIViewLevels::SetGameOverUI)
        .Method("SetGameWinUI", &GameUIViewLevels::SetGameWinUI)
        .Method("SetGameCompleteUI", &GameUIViewLevels::SetGameCompleteUI);
}

// One weapon change runs two handlers, for the ammunition bar and the shoot button. OnDisable must
// name the same three pairs, so that a disabled HUD no longer reacts.
void GameUIViewLevels::OnEnable() {
    GameModel::PlayerHit.Subscribe(*this, &GameUIViewLevels::UpdateHealthBar);
    GameModel::WeaponChanged.Subscribe(*this, &GameUIViewLevels::OnCollectWeapon);
    GameModel::WeaponChanged.Subscribe(*this, &GameUIViewLevels::UpdateShootButton);
}

void GameUIViewLevels::OnDisable() {
    GameModel::PlayerHit.Unsubscribe(*this, &GameUIViewLevels::UpdateHealthBar);
    GameModel::WeaponChanged.Unsubscribe(*this, &GameUIViewLevels::OnCollectWeapon);
    GameModel::WeaponChanged.Unsubscribe(*this, &GameUIViewLevels::UpdateShootButton);
}

// Sets the bars and the button without waiting for an event; panels and the time label stay as
// they are until their own methods are called.
void GameUIViewLevels::Start() {
    Instance = this;
    UpdateHealthBar();
    SetAmmoBarEnabled(false);
    UpdateShootButton(GameModel::CurrentWeapon);
}

void GameUIViewLevels::Update() {
    const int capacity = WeaponCatalog::GetAmmoCapacity(GameModel::CurrentWeapon);
    // Weapons without a capacity keep the bar hidden, so their ratio is never shown.
    if (_ammoBar && capacity > 0) {
        // The ratio is a fraction of a full load: 3 rounds of 12 give 0.25. The capacity test
        // above also keeps zero out of the divisor.
        _ammoBar->SetValue(GameModel::Ammo / static_cast<float>(capacity));
    }
}

void GameUIViewLevels::DisableAllUI() {
    SetActive(_uiGame, false);
    SetActive(_uiGameOver, false);
    SetActive(_uiGameWin, false);
    SetActive(_uiGameComplete, false);
    SetActive(_uiGamePause, false);
}

void GameUIViewLevels::SetGameUI() {
    DisableAllUI();
    SetActive(_uiGame, true);
}

// Pausing shares the path of the end panels, so it hides the banner too.
void GameUIViewLevels::SetUIPause() {
    ShowEndPanel(_uiGamePause);
}

void GameUIViewLevels::SetGameOverUI() {
    ShowEndPanel(_uiGameOver);
}

void GameUIViewLevels::SetGameWinUI() {
    ShowEndPanel(_uiGameWin);
}

void GameUIViewLevels::SetGameCompleteUI() {
    ShowEndPanel(_uiGameComplete);
}

// The order matters: `panel` is one of the five that DisableAllUI hides, so showing it first would
// leave nothing on screen.
void GameUIViewLevels::ShowEndPanel(const engine::Handle<engine::GameObject>& panel) {
    DisableAllUI();
    SetActive(_bannerPrivacy, false);
    SetActive(panel, true);
}

void GameUIViewLevels::SetAmmoBarEnabled(bool on) {
    if (_ammoBar) {
        _ammoBar->gameObject().SetActive(on);
    }
}

// Holds only until the next Update if the current weapon has a capacity, since the ratio is then
// written again.
void GameUIViewLevels::SetAmmoBarAmmo(float value) {
    if (_ammoBar) {
        _ammoBar->SetValue(value);
    }
}

// Any value but the two pistols shows the bar.
void GameUIViewLevels::OnCollectWeapon(WeaponType weapon) {
    SetAmmoBarEnabled(weapon != WeaponType::Pistol1 && weapon != WeaponType::Pistol2);
}

void GameUIViewLevels::UpdateShootButton(WeaponType weapon) {
    SetActive(_weaponShootButton, weapon != WeaponType::None);
}

// Health is not polled here: the bar moves on PlayerHit, at Start or on a direct call.
void GameUIViewLevels::UpdateHealthBar() {
    if (_healthBar) {
        _healthBar->SetValue(GameModel::Health());
    }
}

void GameUIViewLevels::UpdateTimeSurvived() {
    if (_textTimeSurvived) {
        _textTimeSurvived->SetText("Survived\n" + FormatSeconds(GameModel::TimeSurvived));
    }
}

} // namespace game
