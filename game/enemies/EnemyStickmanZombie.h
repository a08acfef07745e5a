#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/enemies/EnemyBase.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class ClipPlayer;
class NavMeshAgent;
} // namespace engine

namespace game {

// The small, slow zombie stickman: it shambles or runs at its target on the navigation mesh,
// strikes at close range, and despawns when the player has left it far behind. Each one the
// player kills adds to the stored zombie-kill total and pays experience.
//
// States, each an Enter... function and a ...Step run every frame:
//   Idle   - face the target; chase it once it is nearer than the detection distance, strike
//            when it is within reach; with no target, search for one.
//   Run    - follow the target over the navigation mesh until it is within reach.
//   Attack - face the target and strike once per strike clip; run again when it gets away.
class EnemyStickmanZombie : public EnemyBase {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Scheduled by OnStart, by name.
    void Init();
    // Scheduled 0.2 s after each strike starts.
    void CheckAttackHit();
    // Scheduled once, 10 to 11 s after the start.
    void DespawnIfFar();
    // Leaves without a corpse or a reward; the kill counter still counts it.
    void OnDieNoRagdoll();
    // Can be bound to the end of a strike clip.
    void ShootAttack();

    const std::string& RunAnimation() const { return _runAnimation; }
    const std::string& AttackAnimation() const { return _attackAnimation; }
    float AttackDistance() const { return _attackDistance; }
    bool IsIdle() const { return _currentState.Is(&EnemyStickmanZombie::IdleStep); }
    bool IsRunning() const { return _currentState.Is(&EnemyStickmanZombie::RunStep); }
    bool IsAttacking() const { return _currentState.Is(&EnemyStickmanZombie::AttackStep); }

protected:
    void OnUpdate() override;
    void CreateRagdoll() override;
    void OnStart() override;
    void OnDie(bool byPlayer) override;

private:
    void EnterIdle();
    void EnterRun();
    void EnterAttack();
    void IdleStep();
    void RunStep();
    void AttackStep();

    void PlayStrikeSound();
    void LandStrike();

    engine::Handle<engine::AudioSource> _audioSourceAttack;
    std::vector<engine::AudioClipRef> _clipsAttack;
    engine::Handle<engine::NavMeshAgent> _agent;
    engine::Handle<engine::ClipPlayer> _characterAnimation;
    std::string _runAnimation = "Run";
    std::string _attackAnimation = "Attack";
    EnemyState<EnemyStickmanZombie> _currentState;
    float _attackDistance = 3.0f;
};

} // namespace game
