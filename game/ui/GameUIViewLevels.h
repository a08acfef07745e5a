#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/model/WeaponType.h"

namespace engine {
class ComponentRegistry;
class UiBar;
class UiLabel;
} // namespace engine

namespace game {

// The levels HUD: health and ammunition bars, the shoot button and a time label, and the five
// panels the levels controller switches between (in game, paused, lost, won, all levels done).
// It shows nothing of the survival match: no scores, clock, kill counters or experience.
class GameUIViewLevels final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The levels HUD that started last. A level's player lives in the level scene, loaded on
    // top of the host that holds this HUD, so it cannot name it in its own content.
    static inline engine::Handle<GameUIViewLevels> Instance;

    // The on-screen shoot and turn buttons the player attaches its handlers to.
    engine::Handle<engine::GameObject> ButtonShootGO;
    engine::Handle<engine::GameObject> ButtonTurnGO;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Panel switches: each hides all five panels before showing one.
    void DisableAllUI();
    void SetGameUI();
    void SetUIPause();
    void SetGameOverUI();
    void SetGameWinUI();
    void SetGameCompleteUI();

    void SetAmmoBarEnabled(bool on);
    void SetAmmoBarAmmo(float value);
    void OnCollectWeapon(WeaponType weapon);
    void UpdateShootButton(WeaponType weapon);
    void UpdateHealthBar();
    void UpdateTimeSurvived();

private:
    // Hides the panels and the privacy banner, then shows `panel`.
    void ShowEndPanel(const engine::Handle<engine::GameObject>& panel);

    engine::Handle<engine::UiBar> _healthBar;
    engine::Handle<engine::UiLabel> _textTimeSurvived;
    engine::Handle<engine::UiBar> _ammoBar;
    engine::Handle<engine::GameObject> _uiGame;
    engine::Handle<engine::GameObject> _uiGameOver;
    engine::Handle<engine::GameObject> _uiGameWin;
    engine::Handle<engine::GameObject> _uiGameComplete;
    engine::Handle<engine::GameObject> _uiGamePause;
    engine::Handle<engine::GameObject> _weaponShootButton;
    engine::Handle<engine::GameObject> _bannerPrivacy;
};

} // namespace game
