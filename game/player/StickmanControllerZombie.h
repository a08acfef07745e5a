#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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
class StickmanSounds;

// The special character (zombie, robot or superhero: one character to the game). It fights at
// close range, healing while its blows land, throws energy balls from the robot button, plays
// its upper body and legs on separate clip players and, once health has fallen below zero,
// dies into its own ragdoll and ends the game. The joystick kit moves and turns the body.
class StickmanControllerZombie final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The character that started last; never cleared.
    static inline engine::Handle<StickmanControllerZombie> Instance;

    static constexpr const char* SHOOT = "Shoot";
    static constexpr const char* RUN = "Run";
    static constexpr const char* IDLE = "Idle";
    // How long one attack lasts, however long the control is held.
    static constexpr float kAttackDuration = 0.32f;
    // Blows land on enemies closer than this.
    static constexpr float kReach = 5.0f;

    // Moves the body with collisions; found again on this object or its children at start-up.
    engine::Handle<engine::CharacterController> cc;

    // Fire control pressed (shoot button, fire key): starts an attack.
    void ShootShart();
    // The end of an attack, 0.32 s after it started; releasing the control ends it too.
    void ShootStop();
    void OnRotate180();
    // Press and release of the touch-turn area.
    void OnBeginPressLR();
    void OnEndPressLR();
    // The robot button: an energy ball leaves the character, facing where it faces.
    void OnRobotShootStart();
    // Handler of GameModel::PlayerDamaged: the hurt sound and the death check.
    void OnGetDamage(bool fromEnemy);
    // Arms the character like the standard stickman; the survival flow never calls it.
    void TryAddStartWeapon();

    bool IsShooting() const { return _isShooting; }
    bool IsMoving() const { return _isMoving; }

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachHudButtons();
    engine::Input* input() const;
    float Axis(const char* name) const;

    // The two guarded clip requests: a running attack clip is never cut off on the upper body,
    // nor on the legs while standing.
    void RequestTop(const std::string& clip);
    void RequestLegs(const std::string& clip);

    // The steps of the late update, in frame order.
    void ReadKeys();
    void UpdateAttack();
    void Strike(EnemyBase& target);
    void UpdateMovementClips();

    void Die();

    engine::Handle<engine::ClipPlayer> _characterAnimationTop;
    engine::Handle<engine::ClipPlayer> _characterAnimationLegs;
    engine::Handle<StickmanSounds> _sounds;
    engine::Handle<engine::Camera> _camera;

    bool _isShooting = false;
    bool _isMoving = false;
    float _lastFireTime = 0.0f;
    TouchTurning touchTurning_;
    bool subscribed_ = false;
};

} // namespace game
