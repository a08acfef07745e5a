#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/model/WeaponCatalog.h"
#include "game/player/PlayerMotion.h"

#include <string>

namespace engine {
class Camera;
class CharacterController;
class ClipPlayer;
class ComponentRegistry;
class Input;
} // namespace engine

namespace game {

class EnemyBase;
class GameUIView;
class GameUIViewLevels;
class StickmanSounds;
class StickmanWeaponsView;
class TeamMaterialSetter;

// The player's stickman on the two human sides. The joystick kit moves and turns the body; this
// component keeps it on the ground, turns it by button and finger drag, fires the held weapon
// with a fan of target rays, spends ammunition and food, plays the weapon's clips and, once
// health has fallen below zero, dies into a ragdoll and ends the game.
class StickmanController final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Moves the body with collisions; found again on this object or its children at start-up.
    engine::Handle<engine::CharacterController> cc;
    // Clip names per weapon, built at start-up.
    WeaponAnimationDictionary WeaponsAnimationDictionary;

    // Fire control pressed (shoot button, fire key).
    void ShootShart();
    // Fire control released; also 0.2 s after each shot of a single-shot weapon.
    void ShootStop();
    void OnRotate180();
    // Press and release of the touch-turn area.
    void OnBeginPressLR();
    void OnEndPressLR();
    // The start pistol, given by the survival controller once the match has begun.
    void TryAddStartWeapon();
    // Handler of GameModel::PlayerDamaged: the hurt sound and the death check.
    void OnGetDamage(bool fromEnemy);

    // The shoot clip of the current weapon.
    const std::string& ShootAnimationName() const;
    bool IsShooting() const { return _isShooting; }
    bool IsMoving() const { return _isMoving; }

    // The enemy in the line of fire (PlayerMotion::FindTarget).
    EnemyBase* FindTarget() const;

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const WeaponAnimationSet& CurrentAnimationSet() const;
    void AttachHudButtons();
    void PlayClip(const std::string& clip);
    engine::Input* input() const;
    float Axis(const char* name) const;

    // The steps of the late update, in frame order.
    void KeepOnGround();
    void TurnByTouch();
    void ReadControls();
    void UpdateShooting();
    void SpendAmmunition();
    void CheckHit();
    // `fireTime`: the seconds of fire the hit stands for (WeaponCatalog::FireTimeOfHit).
    void HitTarget(EnemyBase& target, float fireTime);
    void MarkMiss();
    void UpdateMovementClips();

    void Die();

    engine::Handle<engine::ClipPlayer> _characterAnimationTop;
    engine::Handle<StickmanWeaponsView> _weaponsView;
    engine::Handle<StickmanSounds> _sounds;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<TeamMaterialSetter> _materialSetter;
    // The levels HUD; unset in content, a level's player takes the one its host scene shows.
    engine::Handle<GameUIViewLevels> _gameViewLevels;

    engine::Handle<GameUIView> _gameView;
    bool _isShooting = false;
    bool _isMoving = false;
    float _lastFireTime = 0.0f;
    TouchTurning touchTurning_;
    bool subscribed_ = false;
};

} // namespace game
