/*
 * Copies values from the static GameModel into bars, labels and panels by two routes. OnEnable
 * subscribes to hit, weapon and kill events, whose handlers redraw the parts they concern, while
 * Update polls the ammunition, food, scores and clock. Team 0 takes its own path: Start swaps its
 * health bar, and Update then refreshes health in place of ammunition and food. Widget handles are
 * tested before use, so a layout may leave some unset.
 */
#include "game/ui/GameUIView.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"
#include "game/model/WeaponCatalog.h"
#include "game/ui/HudFormat.h"
#include "game/ui/KillsStatsLabel.h"

#include <string>

namespace game {

namespace {
// Below this level a health bar loses its fill and the food bar counts as empty.
constexpr float kVisibleLevel = 0.01f;
constexpr float kLevelFlashSeconds = 0.33f;
constexpr std::string_view kSpeechState = "SpeechFriendly";

// Team 0 has its own health bar and no food or ammunition bar. The team is read anew on each call,
// whereas the layout that depends on it is applied once, in Start.
bool PlaysSpecialCharacter() {
    return GameModel::TeamIndex == 0;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Takes a handle to a component and switches the object that owns it, so the whole widget goes and
// not just the component.
template <class T>
void SetObjectActive(const engine::Handle<T>& component, bool active) {
    if (component) {
        component->gameObject().SetActive(active);
    }
}
} // namespace

void GameUIView::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameUIView>("GameUIView")
        .Field("_healthBar", &GameUIView::_healthBar)
        .Field("_healthBarZombie", &GameUIView::_healthBarZombie)
        .Field("_foodBar", &GameUIView::_foodBar)
        .Field("_foodBarEmpty", &GameUIView::_foodBarEmpty)
        .Field("_textTimeSurvived", &GameUIView::_textTimeSurvived)
        .Field("_ammoBar", &GameUIView::_ammoBar)
        .Field("_uiGame", &GameUIView::_uiGame)
        .Field("_uiGameOver", &GameUIView::_uiGameOver)
        .Field("_weaponShootButton", &GameUIView::_weaponShootButton)
        .Field("_bannerPrivacy", &GameUIView::_bannerPrivacy)
        .Field("_uiGamePause", &GameUIView::_uiGamePause)
        .Field("_labelStickmanKills", &GameUIView::_labelStickmanKills)
        .Field("_labelZombieKills", &GameUIView::_labelZombieKills)
        .Field("_friendlySpeechAnimator", &GameUIView::_friendlySpeechAnimator)
        .Field("_imageFriendlySpeech", &GameUIView::_imageFriendlySpeech)
        .Field("_textVersion", &GameUIView::_textVersion)
        .Field("_scoreRedText", &GameUIView::_scoreRedText)
        .Field("_scoreBlueText", &GameUIView::_scoreBlueText)
        .Field("_matchTimeText", &GameUIView::_matchTimeText)
        .Field("_xpSlider", &GameUIView::_xpSlider)
        .Field("_levelText", &GameUIView::_levelText)
        .Field("_colorXpSlider", &GameUIView::_colorXpSlider)
        .Field("_colorLevelText", &GameUIView::_colorLevelText)
        .Field("_colorXpSliderWhite", &GameUIView::_colorXpSliderWhite)
        .Field("_colorLevelTextWhite", &GameUIView::_colorLevelTextWhite)
        .Field("ButtonShootGO", &GameUIView::ButtonShootGO)
        .Field("ButtonTurnGO", &GameUIView::ButtonTurnGO)
        .Field("CircleKillsAnimation", &GameUIView::CircleKillsAnimation)
        .Method("SetGameUI", &GameUIView::SetGameUI)
        .Method("DisableUI", &GameUIView::DisableUI)
        .Method("SetUIPause", &GameUIView::SetUIPause)
        .Method("SetGameOverUI", &GameUIView::SetGameOverUI)
        .Method("SetFriendlySpeech", &GameUIView::SetFriendlySpeech)
        .Method("ResetLevelTextColors", &GameUIView::ResetLevelTextColors)
        .Method("OnButtonVersion", &GameUIView::OnButtonVersion);
}

// WeaponChanged has two handlers here, one for the ammunition bar and one for the shoot button.
// Each subscription needs its counterpart in OnDisable, or the handler stays subscribed while the
// HUD is disabled.
void GameUIView::OnEnable() {
    GameModel::PlayerHit.Subscribe(*this, &GameUIView::UpdateHealthBar);
    GameModel::WeaponChanged.Subscribe(*this, &GameUIView::OnCollectWeapon);
    GameModel::WeaponChanged.Subscribe(*this, &GameUIView::UpdateShootButton);
    GameModel::StickmanKilled.Subscribe(*this, &GameUIView::UpdateStickmenKills);
    GameModel::ZombieKilled.Subscribe(*this, &GameUIView::UpdateZombieKills);
}

void GameUIView::OnDisable() {
    GameModel::PlayerHit.Unsubscribe(*this, &GameUIView::UpdateHealthBar);
    GameModel::WeaponChanged.Unsubscribe(*this, &GameUIView::OnCollectWeapon);
    GameModel::WeaponChanged.Unsubscribe(*this, &GameUIView::UpdateShootButton);
    GameModel::StickmanKilled.Unsubscribe(*this, &GameUIView::UpdateStickmenKills);
    GameModel::ZombieKilled.Unsubscribe(*this, &GameUIView::UpdateZombieKills);
}

// Brings the HUD in line with the model before the first event arrives, by calling the event
// handlers directly. ApplySideLayout comes last and so has the final word on which bars show.
void GameUIView::Start() {
    Instance = this;
    UpdateHealthBar();
    SetAmmoBarEnabled(false);
    UpdateShootButton(GameModel::CurrentWeapon);
    UpdateStickmenKills();
    UpdateZombieKills();
    TakeMatchClockColour();
    ApplySideLayout();
}

void GameUIView::TakeMatchClockColour() {
    // Team 2 gives the clock the red score's colour; any other index, 0 included, gives it the
    // blue one's.
    const auto& sideScore = GameModel::TeamIndex == 2 ? _scoreRedText : _scoreBlueText;
    if (_matchTimeText && sideScore) {
        _matchTimeText->SetColor(sideScore->Color());
    }
}

void GameUIView::ApplySideLayout() {
    if (!PlaysSpecialCharacter()) {
        SetObjectActive(_healthBarZombie, false);
        return;
    }
    // This must come before the reassignment below: afterwards _healthBar refers to the other
    // widget, and the ordinary bar could no longer be hidden through it.
    SetObjectActive(_healthBar, false);
    // The special characters' health goes to their own bar from now on.
    _healthBar = _healthBarZombie;
    SetObjectActive(_foodBar, false);
    SetObjectActive(_ammoBar, false);
}

void GameUIView::Update() {
    if (PlaysSpecialCharacter()) {
        // Their regeneration raises no event, so the bar follows it every frame.
        UpdateHealthBar();
    } else {
        UpdateAmmoBar();
        UpdateFoodBar();
    }
    UpdateScores();
    UpdateMatchClock();
}

void GameUIView::UpdateAmmoBar() {
    const int capacity = WeaponCatalog::GetAmmoCapacity(GameModel::CurrentWeapon);
    // Weapons without a capacity keep the bar hidden, so there is no ratio to show.
    if (_ammoBar && capacity > 0) {
        // The cast keeps the division in floating point: 15 rounds of 30 give 0.5, not 0.
        _ammoBar->SetValue(GameModel::Ammo / static_cast<float>(capacity));
    }
}

void GameUIView::UpdateScores() {
    if (_scoreRedText) {
        _scoreRedText->SetText("PRIS:" + std::to_string(GameModel::PrisonersScore));
    }
    if (_scoreBlueText) {
        _scoreBlueText->SetText("SWAT:" + std::to_string(GameModel::SwatScore));
    }
}

void GameUIView::UpdateMatchClock() {
    if (_matchTimeText) {
        _matchTimeText->SetText(FormatClock(GameModel::MatchTimeLeft));
    }
}

void GameUIView::SetGameUI() {
    DisableUI();
    SetActive(_uiGame, true);
}

void GameUIView::DisableUI() {
    SetActive(_uiGame, false);
    SetActive(_uiGameOver, false);
    SetActive(_uiGamePause, false);
}

void GameUIView::SetUIPause() {
    DisableUI();
    // The banner is not one of the panels DisableUI hides, so it is switched off separately, and
    // SetGameUI does not show it again.
    SetActive(_bannerPrivacy, false);
    SetActive(_uiGamePause, true);
}

void GameUIView::SetGameOverUI() {
    DisableUI();
    SetActive(_bannerPrivacy, false);
    SetActive(_uiGameOver, true);
}

void GameUIView::SetFriendlySpeech() {
    if (_imageFriendlySpeech) {
        _imageFriendlySpeech->SetEnabled(true);
    }
    if (_friendlySpeechAnimator) {
        _friendlySpeechAnimator->Play(kSpeechState, 0, 0.0f);
    }
}

// Update does not call this, so the label keeps its text until a caller asks for a new one.
void GameUIView::UpdateTimeSurvived() {
    if (_textTimeSurvived) {
        _textTimeSurvived->SetText("Survived\n" + FormatSeconds(GameModel::TimeSurvived));
    }
}

// A request to show the bar is overruled for team 0, so collecting a weapon cannot bring back what
// ApplySideLayout hid.
void GameUIView::SetAmmoBarEnabled(bool on) {
    SetObjectActive(_ammoBar, on && !PlaysSpecialCharacter());
}

// For teams other than 0, the next Update replaces this value with the ammunition ratio if the
// current weapon has a capacity.
void GameUIView::SetAmmoBarAmmo(float value) {
    if (_ammoBar) {
        _ammoBar->SetValue(value);
    }
}

void GameUIView::OnCollectWeapon(WeaponType weapon) {
    SetAmmoBarEnabled(!WeaponCatalog::IsPistol(weapon));
}

// Team 0 keeps the button even without a weapon; the others see it only while they hold one.
void GameUIView::UpdateShootButton(WeaponType weapon) {
    SetActive(_weaponShootButton, weapon != WeaponType::None || PlaysSpecialCharacter());
}

// Writes to whichever bar _healthBar refers to, which for team 0 is the second one once Start has
// swapped it. The value is set in any case and only the fill is hidden: at health 0.005 no fill
// shows, at 0.02 it does.
void GameUIView::UpdateHealthBar() {
    if (!_healthBar) {
        return;
    }
    const float health = GameModel::Health();
    _healthBar->SetValue(health);
    _healthBar->SetFillVisible(health >= kVisibleLevel);
}

void GameUIView::UpdateFoodBar() {
    // Update already leaves team 0 out, but the method is public, and a direct call must not
    // reactivate the bar that ApplySideLayout hid.
    if (PlaysSpecialCharacter() || !_foodBar) {
        return;
    }
    _foodBar->SetValue(GameModel::Food());
    // Hidden while the player is down to nothing; a player who heals from exactly zero sees
    // it again.
    const bool alive = GameModel::Health() > 0.0f;
    _foodBar->gameObject().SetActive(alive);
    if (!alive) {
        return;
    }
    // Fill and empty marker exclude each other: food 0.005 hides the fill and shows the marker,
    // food 0.5 does the reverse. With the player down the return above comes first, and both stay
    // as they were.
    const bool empty = GameModel::Food() < kVisibleLevel;
    _foodBar->SetFillVisible(!empty);
    SetActive(_foodBarEmpty, empty);
}

void GameUIView::UpdateStickmenKills() {
    if (_labelStickmanKills) {
        _labelStickmanKills->SetNumber(GameModel::StickmenKills);
    }
    // Start comes through here as well, so the animation object is also activated once when the
    // HUD starts.
    SetActive(CircleKillsAnimation, true);
    UpdateLevelNXp();
}

void GameUIView::UpdateZombieKills() {
    if (_labelZombieKills) {
        _labelZombieKills->SetNumber(GameModel::ZombiesKilled());
    }
    UpdateLevelNXp();
}

// Shared end of both kill updates. It writes experience and level and paints them in the flash
// colours, which ResetLevelTextColors replaces with the resting ones 0.33 seconds later.
void GameUIView::UpdateLevelNXp() {
    if (_xpSlider) {
        _xpSlider->SetValue(GameModel::Xp());
        if (engine::UiImage* fill = _xpSlider->FillImage()) {
            fill->SetColor(_colorXpSliderWhite);
        }
    }
    if (_levelText) {
        _levelText->SetText("LVL " + std::to_string(GameModel::PlayerLevel()));
        _levelText->SetColor(_colorLevelTextWhite);
    }
    // The call goes by name, so this string has to stay the same as the one given to Method in
    // RegisterType.
    Invoke("ResetLevelTextColors", kLevelFlashSeconds);
}

void GameUIView::ResetLevelTextColors() {
    if (_xpSlider) {
        if (engine::UiImage* fill = _xpSlider->FillImage()) {
            fill->SetColor(_colorXpSlider);
        }
    }
    if (_levelText) {
        _levelText->SetColor(_colorLevelText);
    }
}

void GameUIView::OnButtonVersion() {
    if (_textVersion) {
        _textVersion->SetText(GameModel::GetVersionText());
    }
}

} // namespace game
