/*
 * Drives a player character: it turns buttons, keys and touches into shooting, turning and
 * animation, and ends the life when health falls below zero. Start connects it to the HUD and
 * publishes it in GameModel, which holds the weapon, ammunition and food used here. Buttons and
 * the fire control both lead to ShootShart and ShootStop, which switch _isShooting. While that is
 * set, LateUpdate spends ammunition and tries for a hit before it chooses the movement clips.
 */
#include "game/player/StickmanController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/player/HudControls.h"
#include "game/player/PlayerLife.h"
#include "game/player/PlayerMotion.h"
#include "game/stickman/StickmanSounds.h"
#include "game/stickman/StickmanWeaponsView.h"
#include "game/stickman/TeamMaterialSetter.h"
#include "game/ui/GameUIView.h"
#include "game/ui/GameUIViewLevels.h"

#include <cmath>

namespace game {

namespace {

// Single shots stop by themselves after this long.
constexpr float kSingleShotDuration = 0.2f;
constexpr float kRayLength = 400.0f;
// Ammunition is spent by time, not by hit: 300 would last 5 seconds of continuous fire.
constexpr float kAmmoPerSecond = 60.0f;
constexpr float kFoodPerSecondShooting = 0.002f;
// Adds to the cost of shooting: running while firing anything but a pistol takes 0.003 per second.
constexpr float kFoodPerSecondRunning = 0.001f;
// Enemies of the two human sides take this much more damage than monsters.
constexpr float kHumanTargetDamageFactor = 3.0f;
// A missed shot that meets an object on this layer leaves no bullet impact.
constexpr int kNoImpactMarksLayer = 10;

} // namespace

void StickmanController::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<StickmanController>("StickmanController")
        .Field("cc", &StickmanController::cc)
        .Field("_characterAnimationTop", &StickmanController::_characterAnimationTop)
        .Field("_weaponsView", &StickmanController::_weaponsView)
        .Field("_sounds", &StickmanController::_sounds)
        .Field("_camera", &StickmanController::_camera)
        .Field("_materialSetter", &StickmanController::_materialSetter)
        .Field("_gameViewLevels", &StickmanController::_gameViewLevels)
        .Method("ShootShart", &StickmanController::ShootShart)
        .Method("ShootStop", &StickmanController::ShootStop)
        .Method("OnRotate180", &StickmanController::OnRotate180)
        .Method("OnBeginPressLR", &StickmanController::OnBeginPressLR)
        .Method("OnEndPressLR", &StickmanController::OnEndPressLR)
        .Method("TryAddStartWeapon", &StickmanController::TryAddStartWeapon)
        .Method("OnGetDamage", &StickmanController::OnGetDamage);
}

// --- Start-up and events --------------------------------------------------------------------

void StickmanController::Start() {
    _gameView = GameUIView::Instance;
    if (!_gameViewLevels) {
        _gameViewLevels = GameUIViewLevels::Instance;
    }
    // Needs both view handles set above, since it chooses the HUD by them.
    AttachHudButtons();
    WeaponsAnimationDictionary = MakeWeaponAnimationDictionary();
    // Replaces whatever the registered cc field held; the users of cc check it, as nothing may be
    // found.
    cc = gameObject().GetComponentInChildren<engine::CharacterController>();
    GameModel::Player = engine::Handle<StickmanController>(this);
    GameModel::PlayerBody = engine::Handle<engine::GameObject>(gameObject());
    if (_materialSetter) {
        _materialSetter->SetTeam(GameModel::TeamIndex);
    }
}

void StickmanController::AttachHudButtons() {
    // The survival HUD when there is one; a level is played with the levels HUD's buttons.
    const HudControlHandlers handlers{.shootPressed = [this] { ShootShart(); },
                                      .shootReleased = [this] { ShootStop(); },
                                      .turnPressed = [this] { OnRotate180(); }};
    // Only one branch runs, so with both views present a press still fires one handler.
    if (_gameView) {
        AttachHudControls(_gameView->ButtonShootGO, _gameView->ButtonTurnGO, *this, handlers);
    } else if (_gameViewLevels) {
        AttachHudControls(_gameViewLevels->ButtonShootGO, _gameViewLevels->ButtonTurnGO, *this,
                          handlers);
    }
}

void StickmanController::OnEnable() {
    GameModel::PlayerDamaged.Subscribe(*this, &StickmanController::OnGetDamage);
    subscribed_ = true;
}

void StickmanController::OnDisable() {
    // The flag lets a repeated disable, or one without an enable before it, pass without a second
    // Unsubscribe.
    if (subscribed_) {
        GameModel::PlayerDamaged.Unsubscribe(*this, &StickmanController::OnGetDamage);
        subscribed_ = false;
    }
}

// --- Controls -------------------------------------------------------------------------------

void StickmanController::ShootShart() {
    const WeaponType weapon = GameModel::CurrentWeapon;
    if (weapon == WeaponType::None) {
        return;
    }
    _isShooting = true;
    PlayClip(ShootAnimationName());
    if (_sounds) {
        _sounds->PlaySound(weapon);
    }
    if (_weaponsView) {
        _weaponsView->SetWeaponFiring(true, weapon);
    }
    // Until WeaponCatalog::Init has run this answers false, and even a pistol then keeps firing
    // until ShootStop is called by a release.
    if (WeaponCatalog::FiresSingleShots(weapon)) {
        // A single shot ends after 0.2 s even while the button is held; the next one needs a new
        // press.
        Invoke("ShootStop", kSingleShotDuration);
    }
}

void StickmanController::ShootStop() {
    _isShooting = false;
    if (_weaponsView) {
        _weaponsView->SetWeaponFiring(false, GameModel::CurrentWeapon);
    }
}

void StickmanController::OnRotate180() {
    transform().RotateWorld(180.0f, engine::kUp);
}

void StickmanController::OnBeginPressLR() {
    if (const engine::Input* pointers = input()) {
        touchTurning_.Begin(*pointers);
    }
}

void StickmanController::OnEndPressLR() {
    touchTurning_.End();
}

void StickmanController::TryAddStartWeapon() {
    // Goes through the model's SetWeapon, unlike the switch in SpendAmmunition, which writes
    // CurrentWeapon directly.
    GameModel::SetWeapon(WeaponType::Pistol1);
}

void StickmanController::OnGetDamage(bool fromEnemy) {
    if (PlayerLife::TakeDamageReport(*this, _sounds.Get(), fromEnemy)) {
        Die();
    }
}

void StickmanController::Die() {
    const engine::Vec3 position = transform().Position();
    const engine::Quat rotation = transform().Rotation();
    // Without a ragdoll only the team material is skipped; the life still ends below.
    if (engine::GameObject* ragdoll = ObjectFactory::SpawnRagdoll(position, rotation)) {
        if (auto* setter = ragdoll->GetComponent<TeamMaterialSetter>()) {
            setter->SetTeam(GameModel::TeamIndex);
        }
    }
    // Must come last, because it destroys this character's object, whose pose the ragdoll needs.
    PlayerLife::EndLife(*this, _camera.Get());
}

// --- Late step ------------------------------------------------------------------------------

void StickmanController::LateUpdate() {
    // The order matters: controls are read before the shooting step, so a key press fires in the
    // same frame, and the movement clips come last, so their choice replaces a shoot clip started
    // earlier in the frame.
    KeepOnGround();
    TurnByTouch();
    ReadControls();
    if (_isShooting) {
        UpdateShooting();
    }
    UpdateMovementClips();
}

void StickmanController::KeepOnGround() {
    if (cc) {
        PlayerMotion::KeepOnGround(*cc, engine().time().DeltaTime());
    }
}

void StickmanController::TurnByTouch() {
    if (const engine::Input* pointers = input()) {
        touchTurning_.Step(transform(), *pointers);
    }
}

void StickmanController::ReadControls() {
    const engine::Input* keys = input();
    if (keys == nullptr) {
        return;
    }
    if (keys->GetActionDown(controls::kFire)) {
        ShootShart();
    }
    if (keys->GetActionUp(controls::kFire)) {
        ShootStop();
    }
    if (keys->GetActionDown(controls::kTurnAround)) {
        OnRotate180();
    }
}

void StickmanController::UpdateShooting() {
    const std::string& shootClip = ShootAnimationName();
    const engine::ClipState* shot =
        _characterAnimationTop ? _characterAnimationTop->State(shootClip) : nullptr;
    // A shoot clip standing at time 0 is started again, which keeps the animation going during
    // continuous fire. _isMoving still holds the previous frame's value here, and while it is set
    // the run clip is left alone.
    if (shot != nullptr && shot->Time() == 0.0f && !_isMoving) {
        PlayClip(shootClip);
    }
    // Spending comes first: if the ammunition runs out in this frame, the hit below already deals
    // Pistol1's damage.
    SpendAmmunition();
    CheckHit();
}

void StickmanController::SpendAmmunition() {
    // Pistols return before both costs, so firing them takes neither ammunition nor food.
    if (WeaponCatalog::IsPistol(GameModel::CurrentWeapon)) {
        return;
    }
    const float dt = engine().time().DeltaTime();
    GameModel::SetFood(GameModel::Food() - kFoodPerSecondShooting * dt);
    GameModel::Ammo -= kAmmoPerSecond * dt;
    // Exactly 0 still counts as loaded; the switch to the pistol waits until the total is
    // negative.
    if (GameModel::Ammo >= 0.0f) {
        return;
    }
    // Out of ammunition: carry on with the pistol, which never runs out. The model's SetWeapon
    // is bypassed on purpose, so no weapon change is announced and Ammo stays below zero.
    GameModel::CurrentWeapon = WeaponType::Pistol1;
    if (_weaponsView) {
        _weaponsView->SetWeapon(WeaponType::Pistol1);
    }
    if (_gameView) {
        _gameView->SetAmmoBarEnabled(false);
    }
    if (_gameViewLevels) {
        _gameViewLevels->SetAmmoBarEnabled(false);
    }
}

void StickmanController::CheckHit() {
    const float now = engine().time().SceneTime();
    // At 60 frames per second one frame is about 0.017 s, too short, and two are 0.033 s, so every
    // second frame gets a hit.
    if (!(_lastFireTime < now - WeaponCatalog::kHitInterval)) {
        return;
    }
    if (EnemyBase* target = FindTarget()) {
        HitTarget(*target, WeaponCatalog::FireTimeOfHit(_lastFireTime, now));
    } else {
        MarkMiss();
    }
    // Set after FireTimeOfHit has read the old value, which would otherwise see no time passed. A
    // miss moves it too, so hits and misses share one interval.
    _lastFireTime = now;
}

void StickmanController::HitTarget(EnemyBase& target, float fireTime) {
    // Draws of 0, 0.5 and 1 shift the effect by -1, -0.25 and 0.5 units, so repeated hits do not
    // all show at one spot.
    const engine::Vec3 raise(0.0f, engine().random().Value() * 1.5f - 1.0f, 0.0f);
    const engine::Vec3 position = target.transform().Position() + raise;
    const engine::Quat rotation = transform().Rotation();
    // BloodType picks only the visible effect; the damage below does not depend on it.
    switch (target.BloodType) {
    case BloodType::RedBlood:
        ObjectFactory::SpawnBloodImpact(position, rotation);
        break;
    case BloodType::ZombieBlood:
        ObjectFactory::SpawnZombieBloodImpact(position, rotation);
        break;
    case BloodType::None:
        ObjectFactory::SpawnBulletImpact(position, rotation);
        break;
    }
    // A Team of 0 or less takes plain damage, a positive one the human factor.
    const float factor = target.Team <= 0 ? 1.0f : kHumanTargetDamageFactor;
    const float rate = WeaponCatalog::GetDamagePerSecond(GameModel::CurrentWeapon);
    // With a rate of 40 and 0.05 s of fire, a monster takes 2 and a human target 6.
    target.GetDamage(factor * rate * fireTime, true);
}

void StickmanController::MarkMiss() {
    const auto* physics = engine().FindSubsystem<engine::Physics>();
    if (physics == nullptr) {
        return;
    }
    // One ray from the body's own position, not the fan of FindTarget, because it only has to find
    // where the mark goes.
    const auto hit = physics->Raycast(transform().Position(), transform().Forward(), kRayLength);
    if (!hit || hit->object == nullptr || hit->object->Layer() == kNoImpactMarksLayer) {
        return;
    }
    if (engine::GameObject* impact =
            ObjectFactory::SpawnBulletImpact(hit->point, transform().Rotation())) {
        // Facing back towards the shooter.
        impact->transform().RotateLocal(engine::Vec3(0.0f, 180.0f, 0.0f));
    }
}

EnemyBase* StickmanController::FindTarget() const {
    return PlayerMotion::FindTarget(transform());
}

void StickmanController::UpdateMovementClips() {
    const float vertical = Axis("Vertical");
    const float horizontal = Axis("Horizontal");
    // Looked up after the shooting step, so a switch to the pistol in this frame already brings
    // the pistol's clips.
    const WeaponAnimationSet& clips = CurrentAnimationSet();
    if (vertical != 0.0f) {
        // Only vertical input sets this, and only both axes at 0 clear it; turning on the spot
        // keeps the last value.
        _isMoving = true;
        PlayClip(clips.Run());
        GameModel::SetFood(GameModel::Food() - kFoodPerSecondRunning * engine().time().DeltaTime());
    }
    if (horizontal == 0.0f && vertical == 0.0f) {
        _isMoving = false;
        // While shooting at a standstill the shoot clip must not be replaced by the idle one.
        if (!_isShooting) {
            PlayClip(clips.Idle());
        }
    }
    if (_characterAnimationTop) {
        if (engine::ClipState* run = _characterAnimationTop->State(clips.Run())) {
            // The absolute value plays the clip forwards when moving back too: -0.5 gives half
            // speed.
            run->SetSpeed(std::abs(vertical));
        }
    }
    // Turning on the spot shows the idle clip, also while shooting.
    const bool grounded = cc && cc->IsGrounded();
    // A slight vertical input of 0.05 has already started the run clip above; with horizontal
    // input, idle replaces it here.
    if (grounded && std::abs(vertical) < 0.1f && horizontal != 0.0f) {
        PlayClip(clips.Idle());
    }
}

// --- Helpers --------------------------------------------------------------------------------

const WeaponAnimationSet& StickmanController::CurrentAnimationSet() const {
    const auto found = WeaponsAnimationDictionary.find(GameModel::CurrentWeapon);
    if (found != WeaponsAnimationDictionary.end()) {
        // The reference points into the dictionary, so it holds only until Start assigns a new
        // one.
        return found->second;
    }
    // Before start-up the dictionary is empty; the catalogue's table answers the same.
    static const WeaponAnimationDictionary fallback = MakeWeaponAnimationDictionary();
    // The static dictionary outlives the call, which keeps the returned reference valid. at()
    // throws for a weapon without an entry, so each weapon that can be current needs one.
    return fallback.at(GameModel::CurrentWeapon);
}

const std::string& StickmanController::ShootAnimationName() const {
    return CurrentAnimationSet().Shoot();
}

void StickmanController::PlayClip(const std::string& clip) {
    if (_characterAnimationTop) {
        _characterAnimationTop->Play(clip);
    }
}

engine::Input* StickmanController::input() const {
    // Null when the engine has no Input subsystem; the callers check for it.
    return engine().FindSubsystem<engine::Input>();
}

float StickmanController::Axis(const char* name) const {
    const engine::Input* axes = input();
    // Without input an axis reads as centred, so the character falls back to its idle clip.
    return axes != nullptr ? axes->GetAxis(name) : 0.0f;
}

} // namespace game
