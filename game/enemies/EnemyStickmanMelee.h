#pragma once

#include "engine/core/Handle.h"
#include "game/enemies/EnemyBase.h"

#include <vector>

namespace engine {
class ClipPlayer;
class GameObject;
class NavMeshAgent;
} // namespace engine

namespace game {

// A stickman with one hand weapon, chosen at random from the models on its template. It hunts
// only the standard player: it runs at the player inside its detection distance and strikes
// at close range. It replaces the base's start and frame steps with its own.
//
// States, each an Enter... function and a ...Step run every frame:
//   Idle   - face the player; chase once nearer than the detection distance, strike in reach.
//   Run    - follow the player over the navigation mesh until in reach.
//   Attack - face the player and strike once per strike clip; run again when it gets away.
class EnemyStickmanMelee : public EnemyBase {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Scheduled by the start step, by name.
    void Init();
    // Scheduled 0.2 s after each strike starts.
    void CheckAttackHit();
    // Can be bound to the end of a strike clip.
    void ShootAttack();

    void Start() override;
    void Update() override;

    int WeaponIndex() const { return _weaponIndex; }
    // The hand weapon kept; null before the start step.
    engine::GameObject* Weapon() const;
    float AttackDistance() const { return _attackDistance; }
    bool IsIdle() const { return _currentState.Is(&EnemyStickmanMelee::IdleStep); }
    bool IsRunning() const { return _currentState.Is(&EnemyStickmanMelee::RunStep); }
    bool IsAttacking() const { return _currentState.Is(&EnemyStickmanMelee::AttackStep); }

    // The agent's speed after Init: the template's plus the player's kills, kept within
    // [kMinSpeed, kMaxSpeed].
    static float ChaseSpeed(float templateSpeed, int kills);
    static constexpr float kMinSpeed = 5.5f;
    static constexpr float kMaxSpeed = 6.0f;

protected:
    void CreateRagdoll() override;
    void OnDie(bool byPlayer) override;

private:
    void EnterIdle();
    void EnterRun();
    void EnterAttack();
    void IdleStep();
    void RunStep();
    void AttackStep();

    void KeepOneWeapon();
    void LandStrike();
    void DropWeapon();

    engine::Handle<engine::NavMeshAgent> _agent;
    engine::Handle<engine::ClipPlayer> _characterAnimation;
    EnemyState<EnemyStickmanMelee> _currentState;
    std::vector<engine::Handle<engine::GameObject>> _weapons;
    int _weaponIndex = 0;
    float _attackDistance = 3.0f;
};

} // namespace game
