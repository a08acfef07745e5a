#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/model/WeaponType.h"

namespace engine {
class Animator;
class ComponentRegistry;
class UiBar;
class UiImage;
class UiLabel;
} // namespace engine

namespace game {

class KillsStatsLabel;

// The survival HUD: health, food and ammunition bars, team scores and match clock, time
// survived, kill counters, the experience bar and the friendly-speech bubble, and the switch
// between the in-game, pause and game-over panels. It keeps no game state: everything it shows
// is read from the game model, every frame or when a model event fires.
class GameUIView final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The HUD that started last; the player characters take their buttons from it.
    static inline engine::Handle<GameUIView> Instance;

    // The on-screen shoot and turn buttons; the player characters attach their own press and
    // release handlers to the UiButton on these objects when they start.
    engine::Handle<engine::GameObject> ButtonShootGO;
    engine::Handle<engine::GameObject> ButtonTurnGO;
    // Activated on every stickmen-kill update; it deactivates itself when it has played.
    engine::Handle<engine::GameObject> CircleKillsAnimation;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Panel switches: each hides all three panels before showing one.
    void SetGameUI();
    void DisableUI();
    void SetUIPause();
    void SetGameOverUI();

    void SetFriendlySpeech();
    void UpdateTimeSurvived();
    void SetAmmoBarEnabled(bool on);
    void SetAmmoBarAmmo(float value);
    void OnCollectWeapon(WeaponType weapon);
    void UpdateShootButton(WeaponType weapon);
    void UpdateHealthBar();
    void UpdateFoodBar();
    void UpdateStickmenKills();
    void UpdateZombieKills();
    void UpdateLevelNXp();
    void ResetLevelTextColors();
    void OnButtonVersion();

private:
    void UpdateAmmoBar();
    void UpdateScores();
    void UpdateMatchClock();
    void TakeMatchClockColour();
    void ApplySideLayout();

    engine::Handle<engine::UiBar> _healthBar;
    engine::Handle<engine::UiBar> _healthBarZombie;
    engine::Handle<engine::UiBar> _foodBar;
    engine::Handle<engine::GameObject> _foodBarEmpty;
    engine::Handle<engine::UiLabel> _textTimeSurvived;
    engine::Handle<engine::UiBar> _ammoBar;
    engine::Handle<engine::GameObject> _uiGame;
    engine::Handle<engine::GameObject> _uiGameOver;
    engine::Handle<engine::GameObject> _weaponShootButton;
    engine::Handle<engine::GameObject> _bannerPrivacy;
    engine::Handle<engine::GameObject> _uiGamePause;
    engine::Handle<KillsStatsLabel> _labelStickmanKills;
    engine::Handle<KillsStatsLabel> _labelZombieKills;
    engine::Handle<engine::Animator> _friendlySpeechAnimator;
    engine::Handle<engine::UiImage> _imageFriendlySpeech;
    engine::Handle<engine::UiLabel> _textVersion;
    engine::Handle<engine::UiLabel> _scoreRedText;
    engine::Handle<engine::UiLabel> _scoreBlueText;
    engine::Handle<engine::UiLabel> _matchTimeText;
    engine::Handle<engine::UiBar> _xpSlider;
    engine::Handle<engine::UiLabel> _levelText;
    engine::Vec4 _colorXpSlider{0.2f, 0.8f, 1.0f, 1.0f};
    engine::Vec4 _colorLevelText{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vec4 _colorXpSliderWhite{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vec4 _colorLevelTextWhite{1.0f, 1.0f, 0.6f, 1.0f};
};

} // namespace game
