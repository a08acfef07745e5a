/*
 * Turns button, key and touch input into close-range attacks, clip changes and the character's
 * death. HUD callbacks and the fire key both end in ShootShart, which raises _isShooting; while
 * that flag is up, LateUpdate looks for a target and strikes it. _isMoving is written last in the
 * frame, so the attack code and the legs guard work with the previous frame's value. Clip changes
 * go through RequestTop and RequestLegs, which protect a running attack clip. Damage arrives
 * separately, through the GameModel::PlayerDamaged subscription held between OnEnable and
 * OnDisable.
 */
#include "game/player/StickmanControllerZombie.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/player/HudControls.h"
#include "game/player/PlayerLife.h"
#include "game/stickman/SpecialLookSetter.h"
#include "game/stickman/StickmanSounds.h"
#include "game/ui/GameUIView.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
// Blows are checked at most this often, in seconds of scene time.
constexpr float kHitInterval = 0.03f;
// Damage per second of attack: monsters (team 0 and below) take less than the human sides.
constexpr float kMonsterDamageRate = 10.0f;
constexpr float kHumanDamageRate = 30.0f;
// Health regained per second of landed blows.
constexpr float kHealRate = 10.0f;
// Running for 60 seconds costs 0.06 food.
constexpr float kFoodPerSecondRunning = 0.001f;
} // namespace

// ShootShart passes the string "ShootStop" to Invoke, so that spelling has to stay the same here
// and there.
void StickmanControllerZombie::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<StickmanControllerZombie>("StickmanControllerZombie")
        .Field("cc", &StickmanControllerZombie::cc)
        .Field("_characterAnimationTop", &StickmanControllerZombie::_characterAnimationTop)
        .Field("_characterAnimationLegs", &StickmanControllerZombie::_characterAnimationLegs)
        .Field("_sounds", &StickmanControllerZombie::_sounds)
        .Field("_camera", &StickmanControllerZombie::_camera)
        .Method("ShootShart", &StickmanControllerZombie::ShootShart)
        .Method("ShootStop", &StickmanControllerZombie::ShootStop)
        .Method("OnRotate180", &StickmanControllerZombie::OnRotate180)
        .Method("OnBeginPressLR", &StickmanControllerZombie::OnBeginPressLR)
        .Method("OnEndPressLR", &StickmanControllerZombie::OnEndPressLR)
        .Method("OnRobotShootStart", &StickmanControllerZombie::OnRobotShootStart)
        .Method("OnGetDamage", &StickmanControllerZombie::OnGetDamage)
        .Method("TryAddStartWeapon", &StickmanControllerZombie::TryAddStartWeapon);
}

// --- Start-up and events --------------------------------------------------------------------

void StickmanControllerZombie::Start() {
    // TouchTurnArea reaches this character through GameModel::PlayerZombie, so touch turning works
    // only once Start has run.
    Instance = engine::Handle<StickmanControllerZombie>(this);
    AttachHudButtons();
    // Overwrites whatever content put in cc; with no controller found, LateUpdate skips the ground
    // step.
    cc = gameObject().GetComponentInChildren<engine::CharacterController>();
    GameModel::PlayerZombie = engine::Handle<StickmanControllerZombie>(this);
    GameModel::PlayerZombieBody = engine::Handle<engine::GameObject>(gameObject());
}

// Runs once, from Start, so a HUD that appears later is not picked up. Without one the keys still
// work, because ReadKeys polls them separately.
void StickmanControllerZombie::AttachHudButtons() {
    if (const GameUIView* hud = GameUIView::Instance.Get()) {
        AttachHudControls(hud->ButtonShootGO, hud->ButtonTurnGO, *this,
                          {.shootPressed = [this] { ShootShart(); },
                           .shootReleased = [this] { _isShooting = false; },
                           .turnPressed = [this] { OnRotate180(); }});
    }
}

void StickmanControllerZombie::OnEnable() {
    GameModel::PlayerDamaged.Subscribe(*this, &StickmanControllerZombie::OnGetDamage);
    subscribed_ = true;
}

// The flag keeps Unsubscribe paired with an earlier Subscribe, so a disable without a matching
// enable does nothing.
void StickmanControllerZombie::OnDisable() {
    if (subscribed_) {
        GameModel::PlayerDamaged.Unsubscribe(*this, &StickmanControllerZombie::OnGetDamage);
        subscribed_ = false;
    }
}

// --- Controls -------------------------------------------------------------------------------

void StickmanControllerZombie::ShootShart() {
    // Standing, the whole body attacks; on the run only the upper body does, and the legs keep
    // running.
    const bool wasMoving = _isMoving;
    _isShooting = true;
    RequestTop(SHOOT);
    if (!wasMoving) {
        RequestLegs(SHOOT);
    }
    // Each press ends its own attack; holding the control does not prolong it.
    Invoke("ShootStop", kAttackDuration);
}

// Clears only the flag. A shoot clip that is still playing runs to its end, because RequestTop
// refuses to replace it.
void StickmanControllerZombie::ShootStop() {
    _isShooting = false;
}

void StickmanControllerZombie::OnRotate180() {
    transform().RotateWorld(180.0f, engine::kUp);
}

void StickmanControllerZombie::OnBeginPressLR() {
    if (const engine::Input* pointers = input()) {
        touchTurning_.Begin(*pointers);
    }
}

void StickmanControllerZombie::OnEndPressLR() {
    touchTurning_.End();
}

// The ball starts at the character's own position and is turned afterwards; a failed spawn is
// skipped.
void StickmanControllerZombie::OnRobotShootStart() {
    if (engine::GameObject* ball =
            ObjectFactory::Spawn(ObjectFactory::kEnergyBallPath, transform().Position())) {
        ball->transform().SetRotation(transform().Rotation());
    }
}

void StickmanControllerZombie::TryAddStartWeapon() {
    GameModel::SetWeapon(WeaponType::Pistol1);
}

// A true result from TakeDamageReport is what leads to death; the hurt sound is left to that call.
void StickmanControllerZombie::OnGetDamage(bool fromEnemy) {
    if (PlayerLife::TakeDamageReport(*this, _sounds.Get(), fromEnemy)) {
        Die();
    }
}

// The ragdoll takes its place and look from this object before EndLife is called. EndLife runs
// even when no ragdoll could be spawned.
void StickmanControllerZombie::Die() {
    // No team colours: the corpse only takes the character's look.
    engine::GameObject* ragdoll =
        ObjectFactory::SpawnRagdollZombie(transform().Position(), transform().Rotation());
    if (const auto* look = GetComponent<SpecialLookSetter>();
        look != nullptr && ragdoll != nullptr) {
        look->DressRagdoll(*ragdoll);
    }
    PlayerLife::EndLife(*this, _camera.Get());
}

// --- Clip requests --------------------------------------------------------------------------

void StickmanControllerZombie::RequestTop(const std::string& clip) {
    if (!_characterAnimationTop) {
        return;
    }
    engine::ClipPlayer& top = *_characterAnimationTop;
    // Both tests are needed: the attack must be the current clip and still be playing. A new press
    // during the clip therefore does not restart it, though it does raise _isShooting again.
    if (top.CurrentClip() == SHOOT && top.IsPlaying(SHOOT)) {
        return;
    }
    top.Play(clip);
}

void StickmanControllerZombie::RequestLegs(const std::string& clip) {
    if (!_characterAnimationLegs || !_characterAnimationTop) {
        return;
    }
    engine::ClipPlayer& legs = *_characterAnimationLegs;
    // Unlike the upper body, the legs give up the attack clip as soon as _isMoving is true, so the
    // character can run while striking.
    if (legs.CurrentClip() == SHOOT && legs.IsPlaying(SHOOT) && !_isMoving) {
        return;
    }
    // The legs play the upper body's clip object, so both halves always show the same motion.
    const engine::ClipState* source = _characterAnimationTop->State(clip);
    const engine::ClipState* own = legs.State(clip);
    // The clip is added only when the legs lack it or hold a different one under that name, so the
    // request made on every running frame does not add it again.
    if (source != nullptr && (own == nullptr || own->ClipRef() != source->ClipRef())) {
        legs.AddClip(clip, source->ClipRef());
    }
    legs.Play(clip);
}

// --- Late step ------------------------------------------------------------------------------

void StickmanControllerZombie::LateUpdate() {
    // The order matters: keys are read before the attack step, so a press can strike in the same
    // frame, and movement clips come last, so they see whether an attack is still on.
    if (cc) {
        PlayerMotion::KeepOnGround(*cc, engine().time().DeltaTime());
    }
    if (const engine::Input* pointers = input()) {
        touchTurning_.Step(transform(), *pointers);
    }
    ReadKeys();
    if (_isShooting) {
        UpdateAttack();
    }
    UpdateMovementClips();
}

void StickmanControllerZombie::ReadKeys() {
    const engine::Input* keys = input();
    if (keys == nullptr) {
        return;
    }
    // A press and release within one frame leaves _isShooting false, because the release is
    // handled second.
    if (keys->GetActionDown(controls::kFire)) {
        ShootShart();
    }
    if (keys->GetActionUp(controls::kFire)) {
        _isShooting = false;
    }
    if (keys->GetActionDown(controls::kTurnAround)) {
        OnRotate180();
    }
}

void StickmanControllerZombie::UpdateAttack() {
    const engine::ClipState* attack =
        _characterAnimationTop ? _characterAnimationTop->State(SHOOT) : nullptr;
    // A time of exactly zero means the attack clip is not under way, so a standing character asks
    // for it again. If it has only just started, RequestTop ignores the request.
    if (attack != nullptr && attack->Time() == 0.0f && !_isMoving) {
        RequestTop(SHOOT);
    }
    const float now = engine().time().SceneTime();
    // With the last check at 1.00 s, a frame at 1.02 s is skipped (1.00 is not below 0.99) and one
    // at 1.04 s goes on (1.00 is below 1.01).
    if (!(_lastFireTime < now - kHitInterval)) {
        return;
    }
    EnemyBase* target = PlayerMotion::FindTarget(transform());
    // The rays reach far; a blow lands only within arm's reach.
    if (target != nullptr &&
        glm::distance(transform().Position(), target->transform().Position()) < kReach) {
        Strike(*target);
    }
    // Stamped on a miss as well, so the target search is held to the same interval whether or not
    // anything is hit.
    _lastFireTime = now;
}

void StickmanControllerZombie::Strike(EnemyBase& target) {
    // Enemies without a blood point bleed from their own position. Blood types other than the two
    // below get no effect but still take damage.
    const engine::Vec3 bloodAt = target.BloodPoint ? target.BloodPoint->transform().Position()
                                                   : target.transform().Position();
    const engine::Quat rotation = transform().Rotation();
    if (target.BloodType == BloodType::RedBlood) {
        ObjectFactory::SpawnBloodImpact(bloodAt, rotation);
    } else if (target.BloodType == BloodType::ZombieBlood) {
        ObjectFactory::SpawnZombieBloodImpact(bloodAt, rotation);
    }
    const float frameTime = engine().time().DeltaTime();
    // A blow in a 0.02 s frame takes 0.2 from an enemy of team 0 or below and 0.6 from any other;
    // the player regains 0.2 in both cases.
    const float rate = target.Team <= 0 ? kMonsterDamageRate : kHumanDamageRate;
    target.GetDamage(frameTime * rate, true);
    GameModel::AddHealth(frameTime * kHealRate);
}

void StickmanControllerZombie::UpdateMovementClips() {
    const float vertical = Axis("Vertical");
    const float horizontal = Axis("Horizontal");
    // Only the vertical axis starts the run and costs food. With the horizontal axis alone,
    // neither this branch nor the idle part below acts, so the clips and _isMoving stay as they
    // were.
    if (vertical != 0.0f) {
        // The legs still see the old _isMoving: a standing attack keeps them for one frame.
        RequestLegs(RUN);
        _isMoving = true;
        if (!_isShooting) {
            RequestTop(RUN);
        }
        GameModel::SetFood(GameModel::Food() - kFoodPerSecondRunning * engine().time().DeltaTime());
    }
    if (horizontal != 0.0f || vertical != 0.0f) {
        return;
    }
    _isMoving = false;
    // During an attack the idle clips wait, and the next frame without attack or movement requests
    // them.
    if (!_isShooting) {
        RequestTop(IDLE);
        RequestLegs(IDLE);
    }
}

// --- Helpers --------------------------------------------------------------------------------

engine::Input* StickmanControllerZombie::input() const {
    return engine().FindSubsystem<engine::Input>();
}

// Without an input subsystem the axes read as zero, which UpdateMovementClips treats as standing
// still.
float StickmanControllerZombie::Axis(const char* name) const {
    const engine::Input* axes = input();
    return axes != nullptr ? axes->GetAxis(name) : 0.0f;
}

} // namespace game
