#pragma once

#include "engine/core/Handle.h"
#include "game/enemies/EnemyBase.h"

namespace engine {
class ClipPlayer;
class GameObject;
class NavMeshAgent;
} // namespace engine

namespace game {

// A large spider that walks at the standard player and, within its throwing distance and with
// the player in sight, throws lava balls at it, one per throw clip. It never picks another
// target and ignores the special character.
//
// States, each an Enter... function and a ...Step run every frame:
//   Idle  - face the player; walk when it is out of reach, throw when it is in sight.
//   Walk  - follow the player until it is within reach and has been seen for a while.
//   Shoot - face the player and throw again after each throw clip while it stays in sight;
//           walk between throws when it gets away or out of sight.
class EnemySpider : public EnemyBase {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Scheduled by OnStart, by name.
    void Init();
    // Can be bound to the end of the throw clip.
    void ShootStop();

    float AttackDistance() const { return _attackDistance; }
    float TimeSeeingPlayer() const { return _timeSeeingPlayer; }
    bool CanSeeTarget() const { return _canSeeTarget; }
    bool IsIdle() const { return _currentState.Is(&EnemySpider::IdleStep); }
    bool IsWalking() const { return _currentState.Is(&EnemySpider::WalkStep); }
    bool IsShooting() const { return _currentState.Is(&EnemySpider::ShootStep); }

    // The push a thrown ball gets, along the spider's forward direction, at `distance` from the
    // target: far throws get more.
    static float ThrowForce(float distance);

protected:
    void OnUpdate() override;
    void CreateRagdoll() override;
    void OnStart() override;
    void OnDie(bool byPlayer) override;

private:
    void EnterIdle();
    void EnterWalk();
    void EnterShoot();
    void IdleStep();
    void WalkStep();
    void ShootStep();

    // A ray from above the spider's back decides whether the target is in sight.
    void TestVisibility();
    void CreateLavaBall();
    // The throw clip's time, 0 whenever it is not running.
    float ShootClipTime() const;

    engine::Handle<engine::NavMeshAgent> _agent;
    float _attackDistance = 0.0f;
    float _timeSeeingPlayer = 0.0f;
    engine::Handle<engine::ClipPlayer> _characterAnimation;
    EnemyState<EnemySpider> _currentState;
    bool _canSeeTarget = false;
    engine::Handle<engine::GameObject> _lavaBallPos;
    float _attackDistMin = 0.0f;
    float _attackDistMax = 0.0f;
};

} // namespace game
