/*
 * Drives a zombie that follows its target over the navigation mesh and strikes at close range,
 * whether the target is a player or another enemy. OnStart sets the size and schedules Init and
 * one distance check; Init draws the speed and clips and enters the first state. OnUpdate then
 * runs the current step, and the steps switch state by the target's distance, searching for a new
 * target when there is none. Each strike schedules CheckAttackHit, which plays the sound and deals
 * damage if the target is still close. A zombie leaves either through OnDie, with a corpse, or
 * through OnDieNoRagdoll, without one.
 */
#include "game/enemies/EnemyStickmanZombie.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/CloseStrike.h"
#include "game/enemies/EnemyBody.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/model/WeaponCatalog.h"
#include "game/stickman/PlayerBodies.h"

#include <glm/geometric.hpp>

namespace game {

namespace {

using engine::GameObject;

constexpr const char* kIdleAnimation = "Idle";
constexpr float kStrikeDamageRate = 10.0f;
// Left this far behind by a player at its one despawn check, a zombie goes.
constexpr float kDespawnDistance = 200.0f;
constexpr float kCorpseSeconds = 15.0f;

// A missing player counts as not far, so DespawnIfFar can pass both bodies without testing them. A
// zombie at exactly the given distance stays.
bool IsFartherThan(const GameObject& zombie, const GameObject* player, float distance) {
    return player != nullptr &&
           glm::distance(zombie.transform().Position(), player->transform().Position()) > distance;
}

} // namespace

void EnemyStickmanZombie::RegisterType(engine::ComponentRegistry& registry) {
    // The names of Init, CheckAttackHit and DespawnIfFar must match the strings given to Invoke
    // below.
    registry.Register<EnemyStickmanZombie>("EnemyStickmanZombie")
        .Inherits("EnemyBase")
        .Field("_audioSourceAttack", &EnemyStickmanZombie::_audioSourceAttack)
        .Field("_clipsAttack", &EnemyStickmanZombie::_clipsAttack)
        .Field("_agent", &EnemyStickmanZombie::_agent)
        .Field("_characterAnimation", &EnemyStickmanZombie::_characterAnimation)
        .Field("_attackDistance", &EnemyStickmanZombie::_attackDistance)
        .Method("Init", &EnemyStickmanZombie::Init)
        .Method("CheckAttackHit", &EnemyStickmanZombie::CheckAttackHit)
        .Method("DespawnIfFar", &EnemyStickmanZombie::DespawnIfFar)
        .Method("ShootAttack", &EnemyStickmanZombie::ShootAttack);
}

// --- Life cycle ---------------------------------------------------------------------------------

void EnemyStickmanZombie::OnStart() {
    engine::Random& random = engine().random();
    // Sizes run from 0.4 to 0.5. The reach is not adjusted for size here.
    EnemyBody::SetSize(transform(), _agent.Get(), 0.4f + 0.1f * random.Value());
    Invoke("Init", 0.01f);
    Invoke("DespawnIfFar", 10.0f + random.Value());
}

void EnemyStickmanZombie::Init() {
    engine::Random& random = engine().random();
    GameModel::RegisterEnemy(this);
    // Kept only by runners, who move at 2 to 3; walkers draw a new speed of 2 to 4 below.
    float speed = 2.0f + random.Value();
    // Two zombies in three shamble along on one of the walks, at their own pace.
    if (const int walk = random.Range(0, 2); walk == 2) {
        _runAnimation = "Run";
    } else {
        speed = random.Range(2.0f, 4.0f);
        // Here walk is 0 or 1, giving "Walk0" or "Walk1"; the clip player needs clips with these
        // names.
        _runAnimation = "Walk" + std::to_string(walk);
    }
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetSpeed(speed);
    }
    // Drawn once, so a zombie repeats the same strike clip, "Attack0" or "Attack1", for life.
    _attackAnimation = "Attack" + std::to_string(random.Range(0, 1));

    GameObject* player = PlayerBodies::Standard();
    // Idle is chosen only when neither body exists. With the special one alone no target is set
    // here, but the zombie still enters Run; a Run step that finds no target falls back to Idle,
    // whose step searches.
    if (player == nullptr && PlayerBodies::Special() == nullptr) {
        EnterIdle();
        return;
    }
    if (player != nullptr) {
        _target = player;
    }
    WeaponCatalog::Init();
    _hitPoints = 0.5f;
    Invoke("FindClosestTarget", 1.0f + random.Value());
    EnterRun();
}

void EnemyStickmanZombie::OnUpdate() {
    _currentState.Run(*this);
}

void EnemyStickmanZombie::DespawnIfFar() {
    // Each check may remove the zombie; OnDieNoRagdoll lets it go only once.
    if (IsFartherThan(gameObject(), PlayerBodies::Standard(), kDespawnDistance)) {
        OnDieNoRagdoll();
    }
    if (IsFartherThan(gameObject(), PlayerBodies::Special(), kDespawnDistance)) {
        OnDieNoRagdoll();
    }
}

void EnemyStickmanZombie::OnDieNoRagdoll() {
    if (IsDying()) {
        return;
    }
    // Shares the IsDying guard with OnDie, so whichever comes first is the only one to count the
    // kill.
    GameModel::AddKill();
    Vanish();
}

void EnemyStickmanZombie::OnDie(bool byPlayer) {
    if (IsDying()) {
        return;
    }
    CreateRagdoll();
    if (byPlayer) {
        GameModel::LogEvent("Killed Enemy Zombie Stickman");
        // The total stops at its maximum instead of wrapping round. It is raised before
        // RaiseZombieKilled, so handlers of that event read a total that includes this zombie.
        GameModel::SetZombiesKilled(engine::SaturatingAdd(GameModel::ZombiesKilled(), 1));
        GameModel::AddKill();
        GameModel::RaiseZombieKilled();
        GameModel::AddXpForKill();
    }
    Vanish();
}

void EnemyStickmanZombie::CreateRagdoll() {
    if (GameObject* corpse =
            ObjectFactory::SpawnRagdollZombie(transform().Position(), transform().Rotation())) {
        EnemyBody::KeepCorpse(*corpse, transform().LocalScale().x, kCorpseSeconds);
    }
}

// --- States -------------------------------------------------------------------------------------

void EnemyStickmanZombie::EnterIdle() {
    EnemyBody::StandStill(_agent.Get(), transform());
    EnemyBody::Play(_characterAnimation.Get(), kIdleAnimation);
    _currentState.Set(&EnemyStickmanZombie::IdleStep);
}

void EnemyStickmanZombie::EnterRun() {
    EnemyBody::Play(_characterAnimation.Get(), _runAnimation);
    _currentState.Set(&EnemyStickmanZombie::RunStep);
}

void EnemyStickmanZombie::EnterAttack() {
    _currentState.Set(&EnemyStickmanZombie::AttackStep);
    EnemyBody::Play(_characterAnimation.Get(), _attackAnimation);
    // The check stays scheduled even if the state changes before it runs, so it tests the target
    // again.
    Invoke("CheckAttackHit", CloseStrike::kLandDelay);
}

void EnemyStickmanZombie::IdleStep() {
    if (!_target) {
        // Returns even if the search succeeds; the new target is first used in the next step.
        FindClosestTarget();
        return;
    }
    LookAtTarget();
    const float distance = DistanceToTarget();
    // Tested before the reach, so a target inside both distances passes through Run, whose next
    // step strikes.
    if (distance < _minDetectDist) {
        EnterRun();
    } else if (distance <= _attackDistance) {
        EnterAttack();
    }
}

void EnemyStickmanZombie::RunStep() {
    if (!_target) {
        EnterIdle();
    }
    if (!EnemyBody::IsPlayingAnyClip(_characterAnimation.Get())) {
        EnemyBody::Play(_characterAnimation.Get(), _runAnimation);
    }
    if (const GameObject* target = _target.Get()) {
        const float distance = DistanceToTarget();
        // There is no upper limit on the chase: on the mesh, a zombie follows its target at any
        // distance beyond its reach.
        if (distance > _attackDistance && EnemyBody::IsOnNavMesh(_agent.Get())) {
            _agent->SetDestination(target->transform().Position());
            return;
        }
        // The extra 0.5 matters only off the mesh. With a reach of 3 and the target at 3.3, a
        // zombie on the mesh keeps walking, while one off it strikes.
        if (distance <= _attackDistance + 0.5f) {
            EnterAttack();
            return;
        }
    }
    EnterIdle();
}

void EnemyStickmanZombie::AttackStep() {
    if (!_target) {
        EnterIdle();
    }
    LookAtTargetUpright();
    if (_target) {
        // With a reach of 3, a target at 3.8 is still attacked and one at 4.2 is chased again.
        if (DistanceToTarget() > _attackDistance + 1.0f) {
            EnterRun();
        } else if (!EnemyBody::IsPlayingAnyClip(_characterAnimation.Get())) {
            EnterAttack();
        }
    }
    // Searches in the same step that lost the target, so Idle may already have a new one when its
    // step first runs.
    if (!_target) {
        FindClosestTarget();
    }
}

void EnemyStickmanZombie::ShootAttack() {
    EnterIdle();
}

// --- Striking -----------------------------------------------------------------------------------

void EnemyStickmanZombie::CheckAttackHit() {
    if (!_target) {
        return;
    }
    const float distance = DistanceToTarget();
    // Played before the distance test, so a strike that misses is heard too.
    PlayStrikeSound();
    if (distance <= CloseStrike::kLandingReach) {
        LandStrike();
    }
}

void EnemyStickmanZombie::PlayStrikeSound() {
    engine::AudioSource* source = _audioSourceAttack.Get();
    // A sound still playing is left to finish, and an empty clip list returns before it could give
    // an index of -1.
    if (source == nullptr || source->IsPlaying() || _clipsAttack.empty()) {
        return;
    }
    const int last = static_cast<int>(_clipsAttack.size()) - 1;
    source->SetClip(_clipsAttack[static_cast<std::size_t>(engine().random().Range(0, last))]);
    source->Play();
}

void EnemyStickmanZombie::LandStrike() {
    GameObject* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    // A random value of 0.5 gives 5 times kStrikeTime. The target's speed makes no difference.
    const float damage = kStrikeDamageRate * engine().random().Value() * CloseStrike::kStrikeTime;
    if (_targetIsPlayer) {
        // Zombies spare the special character, who is one of them.
        if (PlayerBodies::Standard() == nullptr) {
            // Leaves before the blood effect as well, so a spared player shows no hit.
            return;
        }
        GameModel::DamagePlayer(damage);
        GameModel::RaisePlayerHit();
    } else if (EnemyBase* enemy = _targetEnemyBase.Get()) {
        // False means the player gets no credit for damage done by a zombie.
        enemy->GetDamage(damage, false);
    }
    ObjectFactory::SpawnBloodImpact(target->transform().Position(), transform().Rotation());
}

} // namespace game
