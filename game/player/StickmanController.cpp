#include "game/player/StickmanController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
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
// The hit check runs at most this often, in seconds of scene time.
constexpr float kHitInterval = 0.03f;
constexpr float kRayLength = 400.0f;
// The target fan: rays at these heights relative to the stickman, lowest first.
constexpr int kLowestRay = -9;
constexpr int kHighestRay = 7;
// Degrees of turn per screen width of finger drag.
constexpr float kTouchTurnRate = 400.0f;
constexpr float kGroundStickSpeed = 0.3f;
constexpr float kAmmoPerSecond = 60.0f;
constexpr float kFoodPerSecondShooting = 0.002f;
constexpr float kFoodPerSecondRunning = 0.001f;
// Enemies of the two human sides take this much more damage than monsters.
constexpr float kHumanTargetDamageFactor = 3.0f;
constexpr int kNoImpactMarksLayer = 10;
constexpr engine::Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

engine::UiButton* ButtonOn(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::UiButton>() : nullptr;
}

bool IsPistol(WeaponType weapon) {
    return weapon == WeaponType::Pistol1 || weapon == WeaponType::Pistol2;
}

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
    AttachHudButtons();
    WeaponsAnimationDictionary = MakeWeaponAnimationDictionary();
    cc = gameObject().GetComponentInChildren<engine::CharacterController>();
    GameModel::Player = engine::Handle<StickmanController>(this);
    GameModel::PlayerBody = engine::Handle<engine::GameObject>(gameObject());
    if (_materialSetter) {
        _materialSetter->SetTeam(GameModel::TeamIndex);
    }
}

void StickmanController::AttachHudButtons() {
    // The survival HUD when there is one; a level is played with the levels HUD's buttons.
    const engine::Handle<engine::GameObject>* shootButton = nullptr;
    const engine::Handle<engine::GameObject>* turnButton = nullptr;
    if (_gameView) {
        shootButton = &_gameView->ButtonShootGO;
        turnButton = &_gameView->ButtonTurnGO;
    } else if (_gameViewLevels) {
        shootButton = &_gameViewLevels->ButtonShootGO;
        turnButton = &_gameViewLevels->ButtonTurnGO;
    } else {
        return;
    }
    if (engine::UiButton* shoot = ButtonOn(*shootButton)) {
        shoot->Pressed().AddListener(*this, [this] { ShootShart(); });
        shoot->Released().AddListener(*this, [this] { ShootStop(); });
    }
    if (engine::UiButton* turn = ButtonOn(*turnButton)) {
        turn->Pressed().AddListener(*this, [this] { OnRotate180(); });
    }
}

void StickmanController::OnEnable() {
    GameModel::PlayerDamaged.Subscribe(*this, &StickmanController::OnGetDamage);
    subscribed_ = true;
}

void StickmanController::OnDisable() {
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
    const WeaponClass weaponClass = WeaponCatalog::GetWeaponClass(weapon);
    if (weaponClass == WeaponClass::Pistol || weaponClass == WeaponClass::Rifle) {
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
    _lastTouchX = GetTurnPointerX();
    _isTurningByTouch = true;
}

void StickmanController::OnEndPressLR() {
    _isTurningByTouch = false;
}

void StickmanController::TryAddStartWeapon() {
    GameModel::SetWeapon(WeaponType::Pistol1);
}

void StickmanController::OnGetDamage(bool fromEnemy) {
    // A report later in the frame of death finds the stickman already gone.
    if (gameObject().IsDestroyed()) {
        return;
    }
    if (fromEnemy && _sounds) {
        _sounds->PlayGetDamage();
    }
    if (GameModel::Health() >= 0.0f) {
        return;
    }
    Die();
}

void StickmanController::Die() {
    const engine::Vec3 position = transform().Position();
    const engine::Quat rotation = transform().Rotation();
    if (engine::GameObject* ragdoll = ObjectFactory::SpawnRagdoll(position, rotation)) {
        if (auto* setter = ragdoll->GetComponent<TeamMaterialSetter>()) {
            setter->SetTeam(GameModel::TeamIndex);
        }
    }
    GameModel::LogEvent("Died");
    if (_camera) {
        _camera->transform().SetParent(transform().Parent(), true);
    }
    GameModel::RaiseGameOver();
    engine().Destroy(gameObject());
}

// --- Late step ------------------------------------------------------------------------------

void StickmanController::LateUpdate() {
    KeepOnGround();
    TurnByTouch();
    ReadKeys();
    if (_isShooting) {
        UpdateShooting();
    }
    UpdateMovementClips();
}

void StickmanController::KeepOnGround() {
    if (!cc) {
        return;
    }
    const float dt = engine().time().DeltaTime();
    if (cc->IsGrounded()) {
        cc->Move(engine::Vec3(0.0f, -kGroundStickSpeed * dt, 0.0f));
        return;
    }
    // A constant falling speed, not an acceleration.
    const auto* physics = engine().FindSubsystem<engine::Physics>();
    cc->Move((physics != nullptr ? physics->Gravity() : kDefaultGravity) * dt);
}

void StickmanController::TurnByTouch() {
    if (!_isTurningByTouch) {
        return;
    }
    const float x = GetTurnPointerX();
    transform().RotateWorld((x - _lastTouchX) * kTouchTurnRate, engine::kUp);
    _lastTouchX = x;
}

void StickmanController::ReadKeys() {
    const engine::Input* keys = input();
    if (keys == nullptr) {
        return;
    }
    if (keys->GetKeyDown(kFireKey) || keys->GetKeyDown(kAltFireKey)) {
        ShootShart();
    }
    if (keys->GetKeyUp(kFireKey) || keys->GetKeyUp(kAltFireKey)) {
        ShootStop();
    }
    if (keys->GetKeyDown(kTurnKey)) {
        OnRotate180();
    }
}

void StickmanController::UpdateShooting() {
    const std::string& shootClip = ShootAnimationName();
    const engine::ClipState* shot =
        _characterAnimationTop ? _characterAnimationTop->State(shootClip) : nullptr;
    if (shot != nullptr && shot->Time() == 0.0f && !_isMoving) {
        PlayClip(shootClip);
    }
    SpendAmmunition();
    CheckHit();
}

void StickmanController::SpendAmmunition() {
    if (IsPistol(GameModel::CurrentWeapon)) {
        return;
    }
    const float dt = engine().time().DeltaTime();
    GameModel::SetFood(GameModel::Food() - kFoodPerSecondShooting * dt);
    GameModel::Ammo -= kAmmoPerSecond * dt;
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
    if (!(_lastFireTime < now - kHitInterval)) {
        return;
    }
    if (EnemyBase* target = FindTarget()) {
        HitTarget(*target);
    } else {
        MarkMiss();
    }
    _lastFireTime = now;
}

void StickmanController::HitTarget(EnemyBase& target) {
    const engine::Vec3 raise(0.0f, engine().random().Value() * 1.5f - 1.0f, 0.0f);
    const engine::Vec3 position = target.transform().Position() + raise;
    const engine::Quat rotation = transform().Rotation();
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
    const float factor = target.Team <= 0 ? 1.0f : kHumanTargetDamageFactor;
    const float rate = WeaponCatalog::GetDamagePerSecond(GameModel::CurrentWeapon);
    target.GetDamage(factor * rate * engine().time().DeltaTime(), true);
}

void StickmanController::MarkMiss() {
    const auto* physics = engine().FindSubsystem<engine::Physics>();
    if (physics == nullptr) {
        return;
    }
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
    const auto* physics = engine().FindSubsystem<engine::Physics>();
    if (physics == nullptr) {
        return nullptr;
    }
    const engine::Vec3 origin = transform().Position();
    const engine::Vec3 direction = transform().Forward();
    EnemyBase* target = nullptr;
    for (int k = kLowestRay; k <= kHighestRay && target == nullptr; ++k) {
        const auto hit = physics->Raycast(origin + engine::Vec3(0.0f, static_cast<float>(k), 0.0f),
                                          direction, kRayLength);
        if (!hit || hit->object == nullptr) {
            continue;
        }
        if (hit->object->CompareTag("Enemy")) {
            target = hit->object->GetComponent<EnemyBase>();
        } else if (hit->object->CompareTag("EnemyHitZone")) {
            target = hit->object->GetComponentInParent<EnemyBase>();
        }
    }
    return target != nullptr && target->Enabled() ? target : nullptr;
}

void StickmanController::UpdateMovementClips() {
    const float vertical = Axis("Vertical");
    const float horizontal = Axis("Horizontal");
    const WeaponAnimationSet& clips = CurrentAnimationSet();
    if (vertical != 0.0f) {
        _isMoving = true;
        PlayClip(clips.Run());
        GameModel::SetFood(GameModel::Food() - kFoodPerSecondRunning * engine().time().DeltaTime());
    }
    if (horizontal == 0.0f && vertical == 0.0f) {
        _isMoving = false;
        if (!_isShooting) {
            PlayClip(clips.Idle());
        }
    }
    if (_characterAnimationTop) {
        if (engine::ClipState* run = _characterAnimationTop->State(clips.Run())) {
            run->SetSpeed(std::abs(vertical));
        }
    }
    // Turning on the spot shows the idle clip, also while shooting.
    const bool grounded = cc && cc->IsGrounded();
    if (grounded && std::abs(vertical) < 0.1f && horizontal != 0.0f) {
        PlayClip(clips.Idle());
    }
}

// --- Helpers --------------------------------------------------------------------------------

const WeaponAnimationSet& StickmanController::CurrentAnimationSet() const {
    const auto found = WeaponsAnimationDictionary.find(GameModel::CurrentWeapon);
    if (found != WeaponsAnimationDictionary.end()) {
        return found->second;
    }
    // Before start-up the dictionary is empty; the catalogue's table answers the same.
    static const WeaponAnimationDictionary fallback = MakeWeaponAnimationDictionary();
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

float StickmanController::GetTurnPointerX() const {
    const engine::Input* pointers = input();
    if (pointers == nullptr) {
        return 0.0f;
    }
    for (const engine::Touch& touch : pointers->Touches()) {
        if (touch.position.x < 0.5f) {
            return touch.position.x;
        }
    }
    return pointers->PointerPosition().x;
}

engine::Input* StickmanController::input() const {
    return engine().FindSubsystem<engine::Input>();
}

float StickmanController::Axis(const char* name) const {
    const engine::Input* axes = input();
    return axes != nullptr ? axes->GetAxis(name) : 0.0f;
}

} // namespace game
