/*
 * Drives the spider as a small state machine. OnStart sizes the body and schedules Init, which
 * picks the target and the attack distance; from then on OnUpdate runs the step of the current
 * state each frame. The steps first call TestVisibility, which refreshes _canSeeTarget and
 * _timeSeeingPlayer, and then compare the distance with _attackDistance to choose the next state.
 * Entering Shoot is what throws a ball.
 */
#include "game/enemies/EnemySpider.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyBody.h"
#include "game/enemies/LogText.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/model/WeaponCatalog.h"
#include "game/stickman/PlayerBodies.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr const char* kIdleAnimation = "Idle";
constexpr const char* kWalkAnimation = "Walk";
constexpr const char* kShootAnimation = "Shoot";
// The spider's long legs walk at half the clip's pace.
constexpr float kWalkClipSpeed = 0.5f;
// The spider looks from this far above its origin.
constexpr float kEyeHeight = 2.0f;
// Beyond its throwing distance by this much, the spider walks after the target.
constexpr float kReachMargin = 2.0f;
// It keeps walking until it has had the target in sight this long.
constexpr float kSeenBeforeStopping = 1.3f;
constexpr float kNearThrowDistance = 10.0f;
constexpr float kNearThrowForce = 300.0f;
constexpr float kFarThrowForce = 1000.0f;

} // namespace

void EnemySpider::RegisterType(engine::ComponentRegistry& registry) {
    // Invoke finds "Init" by its name as a string, so the name registered here and the one in
    // OnStart must stay the same.
    registry.Register<EnemySpider>("EnemySpider")
        .Inherits("EnemyBase")
        .Field("_agent", &EnemySpider::_agent)
        .Field("_characterAnimation", &EnemySpider::_characterAnimation)
        .Field("_lavaBallPos", &EnemySpider::_lavaBallPos)
        .Field("_attackDistMin", &EnemySpider::_attackDistMin)
        .Field("_attackDistMax", &EnemySpider::_attackDistMax)
        .Method("Init", &EnemySpider::Init)
        .Method("ShootStop", &EnemySpider::ShootStop);
}

float EnemySpider::ThrowForce(float distance) {
    // The force jumps rather than blends: a target at exactly 10 still gets 300, one at 10.1 gets
    // 1000.
    return distance > kNearThrowDistance ? kFarThrowForce : kNearThrowForce;
}

// --- Life cycle ---------------------------------------------------------------------------------

void EnemySpider::OnStart() {
    if (engine::ClipPlayer* clips = _characterAnimation.Get()) {
        if (engine::ClipState* walk = clips->State(kWalkAnimation)) {
            walk->SetSpeed(kWalkClipSpeed);
        }
    }
    // A random value of 0.5 gives size 1.2. The scale is set before any corpse can copy it in
    // CreateRagdoll.
    EnemyBody::SetSize(transform(), _agent.Get(), 1.0f + 0.4f * engine().random().Value());
    Invoke("Init", 0.01f);
}

void EnemySpider::Init() {
    GameModel::RegisterEnemy(this);
    _hitPoints = 3.0f;
    GameObject* player = PlayerBodies::Standard();
    // Without a standard player _target is not set here, and IdleStep returns at once while there
    // is no target, so the spider just stands. The attack distance is not drawn in this case and
    // keeps its default of 0.
    if (player == nullptr) {
        EnterIdle();
        return;
    }
    _target = player;
    WeaponCatalog::Init();
    _attackDistance = engine().random().Range(_attackDistMin, _attackDistMax);
    EnterWalk();
}

void EnemySpider::OnUpdate() {
    _currentState.Run(*this);
}

void EnemySpider::OnDie(bool byPlayer) {
    // Death can be reported more than once; this check keeps a second report from adding another
    // corpse and another kill.
    if (IsDying()) {
        return;
    }
    // The corpse copies position, rotation and scale from the living body, so it is made before
    // Vanish.
    CreateRagdoll();
    // No experience and no score: a spider only counts as a kill.
    if (byPlayer) {
        GameModel::AddKill();
    }
    Vanish();
}

void EnemySpider::CreateRagdoll() {
    // The corpse is as big as the spider was.
    if (GameObject* corpse =
            ObjectFactory::SpawnSpiderRagdoll(transform().Position(), transform().Rotation())) {
        corpse->transform().SetLocalScale(transform().LocalScale());
    }
}

// --- States -------------------------------------------------------------------------------------

void EnemySpider::EnterIdle() {
    EnemyBody::StandStill(_agent.Get(), transform());
    EnemyBody::Play(_characterAnimation.Get(), kIdleAnimation);
    _currentState.Set(&EnemySpider::IdleStep);
}

void EnemySpider::EnterWalk() {
    EnemyBody::Play(_characterAnimation.Get(), kWalkAnimation);
    _currentState.Set(&EnemySpider::WalkStep);
}

void EnemySpider::EnterShoot() {
    // ShootStep enters this state again for each further throw, so one entry means one ball. The
    // ball leaves at the start of the clip, not at its end.
    _currentState.Set(&EnemySpider::ShootStep);
    CreateLavaBall();
    EnemyBody::Play(_characterAnimation.Get(), kShootAnimation);
}

void EnemySpider::IdleStep() {
    if (!_target) {
        return;
    }
    TestVisibility();
    engine().log().Write("_timeSeeingPlayer = " + DecimalText(_timeSeeingPlayer));
    LookAtTarget();
    const float distance = DistanceToTarget();
    // The margin keeps the spider from flickering between states. With an attack distance of 15 it
    // starts walking beyond 17, but WalkStep lets it stop from 15 inward, so small movements of
    // the player in between change nothing.
    if (distance > _attackDistance + kReachMargin) {
        EnterWalk();
    } else if (_canSeeTarget) {
        EnterShoot();
    }
}

void EnemySpider::WalkStep() {
    const GameObject* target = _target.Get();
    if (target == nullptr) {
        EnterIdle();
        return;
    }
    // Starts the walk clip again when nothing is playing, so a clip that has run out does not
    // leave the spider gliding.
    if (!EnemyBody::IsPlayingAnyClip(_characterAnimation.Get())) {
        EnemyBody::Play(_characterAnimation.Get(), kWalkAnimation);
    }
    TestVisibility();
    const bool onMesh = EnemyBody::IsOnNavMesh(_agent.Get());
    if (onMesh) {
        _agent->SetDestination(target->transform().Position());
    }
    // Both conditions must be met to stop: close enough, and in sight for 1.3 seconds. At distance
    // 12 with an attack distance of 15, a spider that has seen its target for 0.5 seconds walks
    // on.
    if (DistanceToTarget() > _attackDistance || _timeSeeingPlayer < kSeenBeforeStopping) {
        return;
    }
    EnterIdle();
}

void EnemySpider::ShootStep() {
    if (!_target) {
        EnterIdle();
    }
    TestVisibility();
    LookAtTarget();
    if (!_target) {
        return;
    }
    const float distance = DistanceToTarget();
    if ((distance > _attackDistance + kReachMargin || !_canSeeTarget) && ShootClipTime() == 0.0f) {
        EnterWalk();
    }
    if (ShootClipTime() == 0.0f && _canSeeTarget) {
        EnterShoot();
    }
}

void EnemySpider::ShootStop() {
    // Going through Idle lets IdleStep decide afresh on a later frame whether to walk or to throw
    // again.
    EnterIdle();
}

// --- Seeing and throwing ------------------------------------------------------------------------

void EnemySpider::TestVisibility() {
    _canSeeTarget = true;
    const GameObject* target = _target.Get();
    if (target == nullptr) {
        _canSeeTarget = false;
        return;
    }
    const Vec3 eye = transform().Position() + Vec3(0.0f, kEyeHeight, 0.0f);
    const auto hit =
        engine().GetSubsystem<engine::Physics>().Raycast(eye, target->transform().Position() - eye);
    // A ray that hits nothing counts as a clear view, as does one that hits the target itself.
    // Anything else in the way also sets the seen time back to 0, so the 1.3 seconds in WalkStep
    // must pass without a blocked frame.
    if (hit && hit->object != target) {
        _canSeeTarget = false;
        _timeSeeingPlayer = 0.0f;
        return;
    }
    _timeSeeingPlayer += engine().time().DeltaTime();
}

void EnemySpider::CreateLavaBall() {
    const float distance = DistanceToTarget();
    const GameObject* throwPoint = _lavaBallPos.Get();
    GameObject* ball = ObjectFactory::SpawnLavaBall(
        (throwPoint != nullptr ? throwPoint->transform() : transform()).Position());
    // No ball means no throw, but EnterShoot still plays the clip and stays in the Shoot state.
    if (ball == nullptr) {
        return;
    }
    engine().log().Write("dist = " + DecimalText(distance));
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        // The push follows the way the body faces, not the line to the target, which is why the
        // Idle and Shoot steps keep turning the spider with LookAtTarget.
        body->AddForce(transform().Forward() * ThrowForce(distance));
    }
}

float EnemySpider::ShootClipTime() const {
    const engine::ClipPlayer* clips = _characterAnimation.Get();
    // A missing clip player or clip gives 0 as well, which ShootStep cannot tell from a clip that
    // has ended.
    const engine::ClipState* shoot = clips != nullptr ? clips->State(kShootAnimation) : nullptr;
    return shoot != nullptr ? shoot->Time() : 0.0f;
}

} // namespace game
