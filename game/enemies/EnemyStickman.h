#pragma once

#include "engine/core/Handle.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/WeaponCatalog.h"
#include "game/model/WeaponType.h"

#include <string>

namespace engine {
class Animator;
class ClipPlayer;
class NavMeshAgent;
class Renderer;
} // namespace engine

namespace game {

class StickmanSounds;
class StickmanWeaponsView;

// The armed stickman of the red and blue teams: it picks a random gun, walks to the closest
// hostile target on the navigation mesh, shoots when close enough and in sight, can be talked
// into friendship by the player, and leaves a ragdoll (and maybe its gun) when it dies.
//
// Upper-body states, each an Enter... function and a ...Step run every frame:
//   Idle  - stand, look at the target; go to Run when it is out of reach, to Shoot when seen.
//   Run   - follow the target over the navigation mesh until it is in reach and seen.
//   Shoot - fire at the target (once per clip for pistols and the shotgun, every 0.03 s for
//           automatic guns); back to Run when it moves out of reach or out of sight.
// A step that switches state ends there: the rest of it belongs to the old state and would
// read the new state's clips.
class EnemyStickman : public EnemyBase {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Scheduled by OnStart, by name.
    void Init();
    // Handler of the game model's FriendlySpeech event.
    void OnPlayersFriendlySpeech();
    // Scheduled by name from the Shoot state: switches the gun's firing effect off.
    void PauseFiring();
    // Can be bound to the end of a shoot clip.
    void ShootStop();
    // Gives the stickman a gun and shows it in its hands, not firing. Init arms every stickman
    // with a random gun when a player is about; a level or a test may choose one.
    void Arm(WeaponType weapon);

    WeaponType Weapon() const { return _weapon; }
    const std::string& ShootAnimationName() const;
    bool CanBeFriend() const { return _canBeFriend; }
    bool CanSeeTarget() const { return _canSeeTarget; }
    float PlayerRadiusShoot() const { return _playerRadiusShoot; }
    float TargetDistance() const { return _targetDistance; }
    float TimeSeeingPlayer() const { return _timeSeeingPlayer; }
    bool IsIdle() const { return _currentState.Is(&EnemyStickman::IdleStep); }
    bool IsRunning() const { return _currentState.Is(&EnemyStickman::RunStep); }
    bool IsShooting() const { return _currentState.Is(&EnemyStickman::ShootStep); }

protected:
    void OnUpdate() override;
    void OnDisableOverride() override;
    void OnDestroy() override;
    void CreateRagdoll() override;
    void OnStart() override;
    void OnGetDamage(bool byPlayer) override;
    void OnDie(bool byPlayer) override;

private:
    void EnterIdle();
    void EnterRun();
    void EnterShoot();
    void IdleStep();
    void RunStep();
    void ShootStep();

    // Decides whether the target is in sight; see the height rule in the .cpp.
    void TestVisibility();
    // One shot's damage to the target; a shot never misses once shooting has started.
    void Hit();
    void HitEnemy(EnemyBase& enemy);
    void HitPlayer(engine::GameObject& player, float playerSpeed, bool zombie);
    // A fire rate of the carried gun, for hits on the player: slowed by a moving player and
    // by being off screen.
    float PlayerDamageRate(float playerSpeed) const;

    // The stickman is one of its team's living stickmen (GameModel::TeamStickmenAlive) from
    // Init until it dies or its scene goes away.
    void CountAlive();
    void UncountAlive();

    void MakeFriend();
    void MakeEnemyAgain();
    // The hit zone is narrowed while friendly, so the player's fan of rays passes a friend.
    void SetHitZoneWidth(float width);
    void ShowSpeechBubble();
    void PayPlayerForKill();
    void DropWeaponNear(engine::GameObject* player);
    void PlayClip(const std::string& clip);
    bool AgentOnNavMesh() const;
    // Starting and ending of the gun's firing effect goes through the weapons view.
    void SetFiring(bool firing);
    const WeaponAnimationSet& Animations() const;

    engine::Handle<engine::NavMeshAgent> _agent;
    float _playerRadiusShoot = 0.0f;
    float _timeSeeingPlayer = 0.0f;
    engine::Handle<engine::ClipPlayer> _characterAnimationTop;
    EnemyState<EnemyStickman> _currentState;
    WeaponType _weapon = WeaponType::None;
    engine::Handle<StickmanWeaponsView> _weaponsView;
    bool _canSeeTarget = false;
    float _lastFireTime = 0.0f;
    engine::Handle<StickmanSounds> _sounds;
    engine::Handle<engine::GameObject> _weaponDropPos;
    engine::Handle<engine::GameObject> _enemyHitZone;
    bool _canBeFriend = false;
    engine::Handle<engine::Animator> _friendSpeechAnimator;
    float _lastFriendSpeechTime = 0.0f;
    // Complete from the start, so a clip event before Init finds its clips; Init rebuilds it.
    WeaponAnimationDictionary WeaponsAnimationDictionary = MakeWeaponAnimationDictionary();
    engine::Handle<engine::Renderer> _headRenderer;
    float _initTime = 0.0f;
    float _runTimeLimit = 1.0f;
    float _stateTime = 0.0f;
    float _targetDistance = 10000.0f;
    bool _countedAlive = false;
};

} // namespace game
