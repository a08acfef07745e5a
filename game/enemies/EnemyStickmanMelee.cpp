/*
 * Drives a stickman that hunts the standard player with one hand weapon and strikes at close
 * range. Start thins the weapons to one, picks a size and schedules Init, which sets the target
 * and the first state. From then on Update runs the current step, and the steps move between Idle,
 * Run and Attack by comparing the target's distance with _attackDistance and _minDetectDist. A
 * strike is settled a moment after it starts by CheckAttackHit, which measures the distance
 * afresh. On death the corpse and the dropped weapon are made before the stickman vanishes.
 */
#include "game/enemies/EnemyStickmanMelee.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/CloseStrike.h"
#include "game/enemies/EnemyBody.h"
#include "game/enemies/LogText.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/model/WeaponCatalog.h"
#include "game/stickman/PlayerBodies.h"

#include <algorithm>

namespace game {

namespace {

using engine::GameObject;

constexpr const char* kIdleAnimation = "Idle";
constexpr const char* kRunAnimation = "Run";
constexpr const char* kAttackAnimation = "Attack";
constexpr float kStrikeDamageRate = 2.0f;
// A player running faster than this takes only a glancing blow.
constexpr float kMovingPlayerSpeed = 2.0f;
constexpr float kMovingPlayerDamage = 0.3f;
// Beyond the detection distance by this much, a running stickman gives up the chase.
constexpr float kChaseMargin = 20.0f;
constexpr float kCorpseSeconds = 15.0f;
// A dropped weapon falls and tumbles like the light thing it is.
constexpr float kDroppedWeaponMass = 1.0f;
// The hand weapons reach along their own -Y from the grip.
const engine::Vec3 kDroppedWeaponSize{0.15f, 0.9f, 0.15f};
// Half the box's height, so the box runs from the grip at y = 0 down to y = -0.9.
const engine::Vec3 kDroppedWeaponCentre{0.0f, -0.45f, 0.0f};

} // namespace

void EnemyStickmanMelee::RegisterType(engine::ComponentRegistry& registry) {
    // The method names must match the strings given to Invoke in Start and EnterAttack.
    registry.Register<EnemyStickmanMelee>("EnemyStickmanMelee")
        .Inherits("EnemyBase")
        .Field("_agent", &EnemyStickmanMelee::_agent)
        .Field("_characterAnimation", &EnemyStickmanMelee::_characterAnimation)
        .Field("_weapons", &EnemyStickmanMelee::_weapons)
        .Field("_attackDistance", &EnemyStickmanMelee::_attackDistance)
        .Method("Init", &EnemyStickmanMelee::Init)
        .Method("CheckAttackHit", &EnemyStickmanMelee::CheckAttackHit)
        .Method("ShootAttack", &EnemyStickmanMelee::ShootAttack);
}

float EnemyStickmanMelee::ChaseSpeed(float templateSpeed, int kills) {
    // The narrow clamp leaves little room for kills: a template speed of 5 gives 5.1 with no
    // kills, raised to 5.5, and 6.1 after one kill, cut to 6.
    return std::clamp(templateSpeed + (static_cast<float>(kills) + 0.1f), kMinSpeed, kMaxSpeed);
}

// --- Life cycle ---------------------------------------------------------------------------------

void EnemyStickmanMelee::Start() {
    KeepOneWeapon();
    const float size = 0.45f + 0.4f * engine().random().Value();
    EnemyBody::SetSize(transform(), _agent.Get(), size);
    // Bigger stickmen reach farther: a random value of 0.5 gives size 0.65, which adds 1.95, so a
    // reach of 3 becomes 4.95.
    _attackDistance += 3.0f * size;
    Invoke("Init", 0.01f);
}

void EnemyStickmanMelee::KeepOneWeapon() {
    if (_weapons.empty()) {
        return;
    }
    // Range includes its upper bound, hence the - 1. The list keeps its length when the others are
    // destroyed, so the chosen index stays valid for Weapon().
    _weaponIndex = engine().random().Range(0, static_cast<int>(_weapons.size()) - 1);
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        if (GameObject* weapon = _weapons[i].Get();
            weapon != nullptr && static_cast<int>(i) != _weaponIndex) {
            engine().Destroy(*weapon);
        }
    }
}

GameObject* EnemyStickmanMelee::Weapon() const {
    // With an empty list the index stays 0 and fails the size test, so the result is null.
    const auto slot = static_cast<std::size_t>(_weaponIndex);
    return slot < _weapons.size() ? _weapons[slot].Get() : nullptr;
}

void EnemyStickmanMelee::Init() {
    GameModel::RegisterEnemy(this);
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        // Kills are read once here, so later kills don't change this stickman's speed.
        agent->SetSpeed(ChaseSpeed(agent->Speed(), GameModel::Kills));
    }
    GameObject* player = PlayerBodies::Standard();
    if (player == nullptr) {
        // Without a target IdleStep just returns, and this class sets a target only in Init, so no
        // later search follows.
        EnterIdle();
        return;
    }
    _target = player;
    WeaponCatalog::Init();
    _hitPoints = 0.5f;
    EnterRun();
}

void EnemyStickmanMelee::Update() {
    _currentState.Run(*this);
}

void EnemyStickmanMelee::OnDie(bool byPlayer) {
    if (IsDying()) {
        return;
    }
    // Must come before Vanish: the corpse is placed from this transform, and the weapon has to
    // leave the stickman's hierarchy first.
    CreateRagdoll();
    // No experience and no score: a melee stickman only counts as a kill.
    if (byPlayer) {
        GameModel::AddKill();
    }
    Vanish();
}

void EnemyStickmanMelee::CreateRagdoll() {
    if (GameObject* corpse =
            ObjectFactory::SpawnRagdoll(transform().Position(), transform().Rotation())) {
        EnemyBody::KeepCorpse(*corpse, transform().LocalScale().x, kCorpseSeconds);
    }
    DropWeapon();
}

void EnemyStickmanMelee::DropWeapon() {
    GameObject* weapon = Weapon();
    if (weapon == nullptr) {
        return;
    }
    // Beside the stickman rather than inside it, so it outlives the stickman's destruction.
    weapon->transform().SetParent(transform().Parent(), true);
    auto& collider = weapon->AddComponent<engine::BoxCollider>();
    collider.SetSize(kDroppedWeaponSize);
    collider.SetCenter(kDroppedWeaponCentre);
    weapon->AddComponent<engine::Rigidbody>().SetMass(kDroppedWeaponMass);
}

// --- States -------------------------------------------------------------------------------------

void EnemyStickmanMelee::EnterIdle() {
    EnemyBody::StandStill(_agent.Get(), transform());
    EnemyBody::Play(_characterAnimation.Get(), kIdleAnimation);
    _currentState.Set(&EnemyStickmanMelee::IdleStep);
}

void EnemyStickmanMelee::EnterRun() {
    EnemyBody::Play(_characterAnimation.Get(), kRunAnimation);
    _currentState.Set(&EnemyStickmanMelee::RunStep);
}

void EnemyStickmanMelee::EnterAttack() {
    _currentState.Set(&EnemyStickmanMelee::AttackStep);
    EnemyBody::Play(_characterAnimation.Get(), kAttackAnimation);
    // Nothing here cancels the check when the state changes, so CheckAttackHit has to test the
    // target and the distance itself.
    Invoke("CheckAttackHit", CloseStrike::kLandDelay);
    engine().log().Write("StartAttack!" + DecimalText(engine().time().SceneTime()));
}

void EnemyStickmanMelee::IdleStep() {
    if (!_target) {
        return;
    }
    LookAtTarget();
    const float distance = DistanceToTarget();
    // The chase test comes first, so a player inside both distances goes to Run, whose next step
    // strikes.
    if (distance < _minDetectDist) {
        EnterRun();
    } else if (distance <= _attackDistance) {
        EnterAttack();
    }
}

void EnemyStickmanMelee::RunStep() {
    if (!_target) {
        EnterIdle();
    }
    if (!EnemyBody::IsPlayingAnyClip(_characterAnimation.Get())) {
        EnemyBody::Play(_characterAnimation.Get(), kRunAnimation);
    }
    if (const GameObject* target = _target.Get()) {
        const float distance = DistanceToTarget();
        // The chase ends 20 beyond the distance at which Idle starts it, so a player hovering at
        // that edge doesn't flip the state back and forth. With detection at 30, a chase starts
        // below 30 and lasts until 50.
        if (distance < _minDetectDist + kChaseMargin && distance > _attackDistance &&
            EnemyBody::IsOnNavMesh(_agent.Get())) {
            _agent->SetDestination(target->transform().Position());
            return;
        }
        // The extra 0.5 lets a stickman that is off the navigation mesh still strike. With a reach
        // of 4 and the player at 4.3, it strikes when off the mesh but keeps running when on it.
        if (distance <= _attackDistance + 0.5f) {
            EnterAttack();
            return;
        }
    }
    EnterIdle();
}

void EnemyStickmanMelee::AttackStep() {
    if (!_target) {
        EnterIdle();
        return;
    }
    LookAtTargetUpright();
    // The margin of 1 keeps small movements from breaking off the attack: with a reach of 4, the
    // stickman runs again only beyond 5.
    if (DistanceToTarget() > _attackDistance + 1.0f) {
        EnterRun();
    } else if (!EnemyBody::IsPlayingAnyClip(_characterAnimation.Get())) {
        EnterAttack();
    }
}

void EnemyStickmanMelee::ShootAttack() {
    // Idle's next step then decides whether to chase, strike or stay.
    EnterIdle();
}

// --- Striking -----------------------------------------------------------------------------------

void EnemyStickmanMelee::CheckAttackHit() {
    if (_target && DistanceToTarget() <= CloseStrike::kLandingReach) {
        LandStrike();
    }
}

void EnemyStickmanMelee::LandStrike() {
    const GameObject* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    // A random value of 0.5 gives 1.0, or 0.3 against a player moving faster than 2, before
    // scaling by kStrikeTime.
    float damage = kStrikeDamageRate * engine().random().Value();
    if (const GameObject* player = PlayerBodies::Standard();
        player != nullptr && PlayerBodies::Speed(*player) > kMovingPlayerSpeed) {
        damage *= kMovingPlayerDamage;
    }
    // The damage reaches the player through GameModel; the target object only places the blood.
    GameModel::DamagePlayer(damage * CloseStrike::kStrikeTime);
    GameModel::RaisePlayerHit();
    ObjectFactory::SpawnBloodImpact(target->transform().Position(), transform().Rotation());
}

} // namespace game
