/*
 * Runs an armed stickman from spawn to death. OnStart schedules Init, which counts it for its
 * team, arms it and sends it running; OnUpdate then runs the Idle, Run or Shoot step each frame.
 * The steps share _canSeeTarget, _timeSeeingPlayer and _targetDistance, refreshed by
 * TestVisibility and the distance check, and Shoot turns them into damage through Hit. The
 * player's friendly speech can turn the stickman into a friend and the player's damage turns it
 * back. OnDie settles the counts, the rewards, the corpse and the dropped weapon.
 */
#include "game/enemies/EnemyStickman.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/stickman/PlayerBodies.h"
#include "game/stickman/StickmanSounds.h"
#include "game/stickman/StickmanWeaponsView.h"
#include "game/stickman/TeamMaterialSetter.h"

#include <cmath>

namespace game {

namespace {

using engine::GameObject;
using engine::Vec3;

// How far above its feet a stickman looks from.
constexpr float kEyeHeight = 2.0f;
// Beyond its shooting radius by this much, an idle or shooting stickman runs after the target.
constexpr float kReachMargin = 2.0f;
// Counted in seconds of scene time from Init; it holds back shots that start from Idle.
constexpr float kShootDelayAfterInit = 2.5f;
constexpr float kSeenBeforeStopping = 0.3f;
constexpr float kPointBlankDistance = 4.0f;
constexpr float kPauseFiringDelay = 0.2f;

// A fast-moving player is harder to hit, and one whose shooter is off screen is spared most.
constexpr float kMovingPlayerSpeed = 2.0f;
constexpr float kMovingPlayerDamage = 0.3f;
constexpr float kOffScreenDamage = 0.2f;

constexpr float kFriendSpeechRange = 50.0f;
// Only one friend at a time may stand this close to the player.
constexpr float kFriendExclusionRange = 100.0f;
constexpr float kSpeechBubbleInterval = 2.0f;
constexpr const char* kSpeechBubbleState = "EnemyFriendSpeech";
// The hit zone is narrow on a friend, so the player's fan of rays passes it, and wide on a foe.
constexpr float kFriendHitZoneWidth = 0.75f;
constexpr float kEnemyHitZoneWidth = 4.27f;
constexpr float kHitZoneHeight = 5.0f;

constexpr float kWeaponDropRange = 30.0f;
constexpr const char* kDroppedSuffix = "DROPPED!!";

// Sniper rifles and empty hands are not handed out: those draws become machine guns.
WeaponType DrawWeapon(engine::Random& random) {
    const auto drawn = static_cast<WeaponType>(
        random.Range(0, static_cast<int>(engine::EnumCount<WeaponType>()) - 1));
    return drawn == WeaponType::None || drawn == WeaponType::Sniper ? WeaponType::MachineGun
                                                                    : drawn;
}

// The living-stickmen count of a team, when a match keeps one.
int* AliveCount(int team) {
    // Null tells the callers that there is nothing to count: no match is keeping counts, or the
    // team index lies outside the list. The pointer leads into the shared list, so use it at once
    // and do not store it.
    if (!GameModel::TeamStickmenAlive || team < 0 ||
        team >= static_cast<int>(GameModel::TeamStickmenAlive->size())) {
        return nullptr;
    }
    return &(*GameModel::TeamStickmenAlive)[static_cast<std::size_t>(team)];
}

bool IsFriendNear(const GameObject& player) {
    if (!GameModel::Enemies) {
        return false;
    }
    for (const auto& entry : *GameModel::Enemies) {
        const EnemyBase* enemy = entry.Get();
        // The distance is measured from the player, not from the stickman being asked to become a
        // friend. Entries whose enemy is gone give null and are skipped.
        if (enemy != nullptr && enemy->IsFriendlyToPlayer() &&
            Distance(enemy->gameObject(), player) < kFriendExclusionRange) {
            return true;
        }
    }
    return false;
}

} // namespace

void EnemyStickman::RegisterType(engine::ComponentRegistry& registry) {
    // Invoke looks up "Init" and "PauseFiring" by these strings, so renaming a method here means
    // changing the matching Invoke call as well.
    registry.Register<EnemyStickman>("EnemyStickman")
        .Inherits("EnemyBase")
        .Field("_agent", &EnemyStickman::_agent)
        .Field("_characterAnimationTop", &EnemyStickman::_characterAnimationTop)
        .Field("_weaponsView", &EnemyStickman::_weaponsView)
        .Field("_sounds", &EnemyStickman::_sounds)
        .Field("_weaponDropPos", &EnemyStickman::_weaponDropPos)
        .Field("_enemyHitZone", &EnemyStickman::_enemyHitZone)
        .Field("_friendSpeechAnimator", &EnemyStickman::_friendSpeechAnimator)
        .Field("_headRenderer", &EnemyStickman::_headRenderer)
        .Method("Init", &EnemyStickman::Init)
        .Method("PauseFiring", &EnemyStickman::PauseFiring)
        .Method("ShootStop", &EnemyStickman::ShootStop)
        .Method("OnPlayersFriendlySpeech", &EnemyStickman::OnPlayersFriendlySpeech);
}

// --- Life cycle ---------------------------------------------------------------------------------

void EnemyStickman::OnStart() {
    // A random value of 0.5 gives size 1.2, and the agent's offset below is multiplied by the same
    // 1.2.
    const float size = 1.0f + 0.4f * engine().random().Value();
    transform().SetLocalScale(Vec3(size));
    // The template's agent carries the body's origin at its height for size 1; a bigger
    // stickman keeps its feet on the ground.
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetBaseOffset(agent->BaseOffset() * size);
    }
    // Paired with the Unsubscribe in OnDisableOverride; both must name the same method.
    GameModel::FriendlySpeech.Subscribe(*this, &EnemyStickman::OnPlayersFriendlySpeech);
    Invoke("Init", 0.01f);
}

void EnemyStickman::Init() {
    engine::Random& random = engine().random();
    _initTime = engine().time().SceneTime();
    // A random value of 0.5 gives a limit of 1 second. RunStep compares it with _stateTime before
    // it lets the stickman stop.
    _runTimeLimit = random.Value() + 0.5f;
    CountAlive();
    _playerRadiusShoot = static_cast<float>(random.Range(7, 14));
    // Must be filled before the first EnterIdle or EnterRun below, since both look up their clip
    // in it through Animations().
    WeaponsAnimationDictionary = MakeWeaponAnimationDictionary();
    if (engine::Animator* bubble = _friendSpeechAnimator.Get()) {
        bubble->gameObject().SetActive(false);
    }
    GameModel::RegisterEnemy(this);
    const auto speed = static_cast<float>(random.Range(7, 9));
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetSpeed(speed);
    }

    GameObject* player = PlayerBodies::Standard();
    GameObject* specialPlayer = PlayerBodies::Special();
    if (player == nullptr && specialPlayer == nullptr) {
        // This early return leaves the stickman without a drawn weapon and without the scheduled
        // search. IdleStep then looks for a target itself, on each frame it has none.
        EnterIdle();
        return;
    }
    // When both player bodies exist, the special one is the first target.
    _target = specialPlayer != nullptr ? specialPlayer : player;
    WeaponCatalog::Init();
    // The weapon comes before EnterRun because the run clip is chosen by weapon.
    Arm(DrawWeapon(random));
    EnterRun();
    if (random.Value() > 0.5f) {
        _canBeFriend = true;
    }
    // The stickman first heads for the player and looks for the closest target later: after 1.5
    // seconds for a random value of 0.5.
    Invoke("FindClosestTarget", 1.0f + random.Value());
}

void EnemyStickman::Arm(WeaponType weapon) {
    _weapon = weapon;
    if (StickmanWeaponsView* view = _weaponsView.Get()) {
        view->SetWeapon(_weapon);
        // Firing is switched off with the new weapon, so a fresh gun starts silent.
        view->SetWeaponFiring(false, _weapon);
    }
}

void EnemyStickman::OnUpdate() {
    _stateTime += engine().time().DeltaTime();
    _currentState.Run(*this);
}

void EnemyStickman::OnDisableOverride() {
    // A disabled stickman must not stay in the shared event's list, or the player's speech would
    // still call it.
    GameModel::FriendlySpeech.Unsubscribe(*this, &EnemyStickman::OnPlayersFriendlySpeech);
}

void EnemyStickman::OnDestroy() {
    // A scene load destroys the living without OnDie; the match's count must not keep them.
    UncountAlive();
}

void EnemyStickman::CountAlive() {
    // The flag makes counting happen once, and UncountAlive takes off only what was added here.
    // Both read Team at the time of the call, so Team must not change while the stickman is
    // counted, or one team's number stays too high and another's drops too low.
    if (int* alive = AliveCount(Team); alive != nullptr && !_countedAlive) {
        *alive += 1;
        _countedAlive = true;
    }
}

void EnemyStickman::UncountAlive() {
    // OnDie and OnDestroy both come through here for the same stickman. The first call clears the
    // flag and the second then changes nothing.
    if (int* alive = AliveCount(Team); alive != nullptr && _countedAlive) {
        *alive -= 1;
        _countedAlive = false;
    }
}

// --- States -------------------------------------------------------------------------------------

void EnemyStickman::EnterIdle() {
    _stateTime = 0.0f;
    SetFiring(false);
    // Sending the agent to the place where it already stands is how it is stopped.
    if (AgentOnNavMesh()) {
        _agent->SetDestination(transform().Position());
    }
    PlayClip(Animations().Idle());
    _currentState.Set(&EnemyStickman::IdleStep);
}

void EnemyStickman::EnterRun() {
    // _stateTime is not reset here, unlike in EnterIdle and EnterShoot, so RunStep sees the time
    // since one of those was last entered.
    SetFiring(false);
    PlayClip(Animations().Run());
    _currentState.Set(&EnemyStickman::RunStep);
}

void EnemyStickman::EnterShoot() {
    _stateTime = 0.0f;
    _currentState.Set(&EnemyStickman::ShootStep);
    PlayClip(Animations().Shoot());
    SetFiring(true);
    if (StickmanSounds* sounds = _sounds.Get()) {
        sounds->PlaySound(_weapon);
    }
    // Weapons that fire single shots deal their damage right here, once per entry, and their
    // firing view is switched off 0.2 seconds later. The others deal damage from ShootStep, at
    // intervals, while the state lasts.
    if (WeaponCatalog::FiresSingleShots(_weapon)) {
        Hit();
        Invoke("PauseFiring", kPauseFiringDelay);
    }
}

void EnemyStickman::IdleStep() {
    if (!_target) {
        // Searches again each frame until a target turns up; the rest of the step needs one.
        FindClosestTarget();
        return;
    }
    TestVisibility();
    LookAtTarget();
    _targetDistance = DistanceToTarget();
    // The margin keeps the stickman from switching back and forth. With a radius of 10 it starts
    // running beyond 12, while RunStep keeps it running only down to 10 once it has seen the
    // target long enough.
    if (_targetDistance > _playerRadiusShoot + kReachMargin) {
        EnterRun();
    } else if (_canSeeTarget && engine().time().SceneTime() > _initTime + kShootDelayAfterInit) {
        EnterShoot();
    }
}

void EnemyStickman::RunStep() {
    if (!_target) {
        EnterIdle();
        return;
    }
    if (const engine::ClipPlayer* clips = _characterAnimationTop.Get();
        clips != nullptr && !clips->IsPlaying()) {
        // Restarts the run clip when it has run out, so the legs keep moving on long runs.
        PlayClip(Animations().Run());
    }
    TestVisibility();
    _targetDistance = 0.0f;
    if (const GameObject* target = _target.Get()) {
        _targetDistance = DistanceToTarget();
        // Keeps chasing while the target is too far or has been in sight for less than 0.3
        // seconds. Off the navigation mesh no destination can be set, so the step falls through to
        // the time limit, which ends the run in Idle.
        if ((_targetDistance > _playerRadiusShoot || _timeSeeingPlayer < kSeenBeforeStopping) &&
            AgentOnNavMesh()) {
            _agent->SetDestination(target->transform().Position());
            return;
        }
    }
    if (_stateTime > _runTimeLimit) {
        EnterIdle();
    }
}

void EnemyStickman::ShootStep() {
    if (!_target) {
        EnterIdle();
        return;
    }
    TestVisibility();
    LookAtTarget();
    // Hits are spaced by kHitInterval, measured from _lastFireTime, which Hit moves forward
    // through HitEnemy or HitPlayer. Weapons with single shots are left out because EnterShoot has
    // already dealt their hit.
    if (_lastFireTime < engine().time().SceneTime() - WeaponCatalog::kHitInterval &&
        !WeaponCatalog::FiresSingleShots(_weapon)) {
        Hit();
    }
    // Checked again because Hit may have run since the first check, and the distance below needs a
    // target.
    if (!_target) {
        return;
    }
    _targetDistance = DistanceToTarget();
    // Entering Run rewinds the shoot clip: read on, the shot test below would find it ended
    // and shoot again at once, so a stickman would never walk after a far target.
    if (_targetDistance > _playerRadiusShoot + kReachMargin || !_canSeeTarget) {
        EnterRun();
        return;
    }
    const engine::ClipState* shot =
        _characterAnimationTop ? _characterAnimationTop->State(ShootAnimationName()) : nullptr;
    // A clip time of 0 stands for a shot that is over, and so does a missing clip player or clip.
    // Shooting then starts again through EnterShoot, with its sound and, for single shots, its
    // hit.
    const bool shotClipRunning = shot != nullptr && shot->Time() != 0.0f;
    if (!shotClipRunning && (_canSeeTarget || _targetDistance < kPointBlankDistance)) {
        EnterShoot();
    }
}

void EnemyStickman::PauseFiring() {
    // Ends the firing view but leaves the state alone, so ShootStep goes on waiting for the clip.
    SetFiring(false);
}

void EnemyStickman::ShootStop() {
    SetFiring(false);
    // Idle then decides whether to run or to shoot again.
    EnterIdle();
}

// --- Seeing and shooting ------------------------------------------------------------------------

void EnemyStickman::TestVisibility() {
    // Starts from "visible" and lets the checks below take it back. The steps call this before
    // they read _canSeeTarget, so they work with this frame's answer.
    _canSeeTarget = true;
    const GameObject* target = _target.Get();
    if (target == nullptr) {
        _canSeeTarget = false;
        return;
    }
    const float deltaTime = engine().time().DeltaTime();
    const Vec3 position = transform().Position();
    const Vec3 targetPosition = target->transform().Position();
    const Vec3 eye = position + Vec3(0.0f, kEyeHeight, 0.0f);

    // Nothing beyond the target can hide it, so the ray ends there (inside its body, which it
    // hits on the way) rather than crossing the whole level.
    const Vec3 toTarget = targetPosition - eye;
    if (const auto hit = engine().GetSubsystem<engine::Physics>().Raycast(eye, toTarget,
                                                                          glm::length(toTarget))) {
        // Whatever belongs to a body (the parts and hit zones of stickmen) does not hide the
        // target; only free-standing level geometry does.
        if (hit->object == target || hit->object->transform().Parent() != nullptr) {
            _timeSeeingPlayer += deltaTime;
        } else {
            _canSeeTarget = false;
            // One blocked frame sets the seen time back to the start, and RunStep then keeps the
            // stickman moving for at least another 0.3 seconds of clear view. The height rules
            // below clear the sight flag but leave this time as it is.
            _timeSeeingPlayer = 0.0f;
        }
    } else {
        _timeSeeingPlayer += deltaTime;
    }

    // Far above or below and not far away: the target is on a floor the stickman cannot see.
    const float heightDifference = std::abs(targetPosition.y - position.y);
    // _targetDistance still holds an earlier measurement, because the steps measure after calling
    // this. Example: a target 6 higher at distance 30 is hidden by the second rule, 16 higher at
    // 80 by the first, and 6 higher at 60 stays visible.
    if (heightDifference > 15.0f && _targetDistance < 100.0f) {
        _canSeeTarget = false;
    }
    if (heightDifference > 5.0f && _targetDistance < 50.0f) {
        _canSeeTarget = false;
    }
}

void EnemyStickman::Hit() {
    GameObject* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    // Other enemies take damage through their own component, the player through GameModel. For the
    // player, the body that exists supplies the speed and the kind of blood; the standard body is
    // asked first.
    if (!_targetIsPlayer) {
        if (EnemyBase* enemy = _targetEnemyBase.Get()) {
            HitEnemy(*enemy);
        }
    } else if (const GameObject* player = PlayerBodies::Standard()) {
        HitPlayer(*target, PlayerBodies::Speed(*player), false);
    } else if (const GameObject* specialPlayer = PlayerBodies::Special()) {
        HitPlayer(*target, PlayerBodies::Speed(*specialPlayer), true);
    }
}

void EnemyStickman::HitEnemy(EnemyBase& enemy) {
    float rate = WeaponCatalog::GetDamagePerSecond(_weapon);
    // A weapon with no damage rate still does a little harm: a random value of 0.5 gives a rate of
    // 0.05.
    if (rate == 0.0f) {
        rate = 0.1f * engine().random().Value();
    }
    const float sceneTime = engine().time().SceneTime();
    // The damage covers the firing time since the last hit, so _lastFireTime may be moved forward
    // only after this line.
    enemy.GetDamage(rate * WeaponCatalog::FireTimeOfHit(_lastFireTime, sceneTime), false);
    _lastFireTime = sceneTime;
    ObjectFactory::SpawnBloodImpact(enemy.transform().Position(), transform().Rotation());
}

void EnemyStickman::HitPlayer(GameObject& player, float playerSpeed, bool zombie) {
    const float sceneTime = engine().time().SceneTime();
    // As in HitEnemy, the time since the last hit goes into the damage, so _lastFireTime is
    // updated afterwards.
    GameModel::DamagePlayer(PlayerDamageRate(playerSpeed) *
                            WeaponCatalog::FireTimeOfHit(_lastFireTime, sceneTime));
    GameModel::RaisePlayerHit();
    _lastFireTime = sceneTime;
    const Vec3 impact =
        player.transform().Position() + Vec3(0.0f, 1.5f * engine().random().Value() - 1.0f, 0.0f);
    if (zombie) {
        ObjectFactory::SpawnZombieBloodImpact(impact, transform().Rotation());
        // Leaves before LastPlayerHitTime is set, so hits on the special body do not change that
        // time.
        return;
    }
    ObjectFactory::SpawnBloodImpact(impact, transform().Rotation());
    GameModel::LastPlayerHitTime = sceneTime;
}

// The reductions multiply. A weapon rate of 10 against a player moving at speed 3 falls to 3, and
// with the shooter's head off screen as well to 0.6. A speed of exactly 2 brings no reduction.
float EnemyStickman::PlayerDamageRate(float playerSpeed) const {
    float rate = WeaponCatalog::GetDamagePerSecond(_weapon);
    if (playerSpeed > kMovingPlayerSpeed) {
        rate *= kMovingPlayerDamage;
    }
    // A stickman without a head renderer counts as off screen and gets the lower damage.
    if (const engine::Renderer* head = _headRenderer.Get(); head == nullptr || !head->IsVisible()) {
        rate *= kOffScreenDamage;
    }
    return rate;
}

// --- Friendship ---------------------------------------------------------------------------------

void EnemyStickman::OnPlayersFriendlySpeech() {
    const GameObject* player = PlayerBodies::Standard();
    if (player == nullptr) {
        return;
    }
    const float distance = Distance(gameObject(), *player);
    _targetDistance = distance;
    // A friend answers with its bubble at any distance; the range check below is for those not yet
    // won over.
    if (_isFriendlyToPlayer) {
        ShowSpeechBubble();
        return;
    }
    if (distance >= kFriendSpeechRange) {
        return;
    }
    // _canBeFriend is drawn once in Init and does not change here, so repeating the speech cannot
    // win over a stickman that lacks it. A refusal because another friend is near can end once
    // that friend is gone or far away. Being out of range is not logged as an attempt.
    if (!_canBeFriend || IsFriendNear(*player)) {
        GameModel::LogEvent("Unsuccessfully tried to make a friend");
        return;
    }
    GameModel::LogEvent("Made Friend");
    MakeFriend();
    ShowSpeechBubble();
}

void EnemyStickman::OnGetDamage(bool byPlayer) {
    // Damage from anyone but the player leaves the friendship as it is.
    if (_isFriendlyToPlayer && byPlayer) {
        MakeEnemyAgain();
        GameModel::LogEvent("Made Friend an Enemy");
    }
}

void EnemyStickman::MakeFriend() {
    _isFriendlyToPlayer = true;
    SetHitZoneWidth(kFriendHitZoneWidth);
    // The search comes after the flag has changed, so the new target is chosen as a friend; until
    // then the stickman may still be aiming at the player.
    FindClosestTarget();
}

void EnemyStickman::MakeEnemyAgain() {
    // _canBeFriend is left alone, so the same stickman can be won over again later.
    _isFriendlyToPlayer = false;
    SetHitZoneWidth(kEnemyHitZoneWidth);
    FindClosestTarget();
}

void EnemyStickman::SetHitZoneWidth(float width) {
    if (GameObject* zone = _enemyHitZone.Get()) {
        // Width goes on both x and z, so the zone keeps a square base and a fixed height.
        zone->transform().SetLocalScale(Vec3(width, kHitZoneHeight, width));
    }
}

void EnemyStickman::ShowSpeechBubble() {
    engine::Animator* bubble = _friendSpeechAnimator.Get();
    const float sceneTime = engine().time().SceneTime();
    // Speech within 2 seconds of the last bubble is ignored, so quick repeats do not restart the
    // animation.
    if (bubble == nullptr || sceneTime - _lastFriendSpeechTime <= kSpeechBubbleInterval) {
        return;
    }
    bubble->gameObject().SetActive(true);
    _lastFriendSpeechTime = sceneTime;
    // The time of 0 plays the state from its beginning, also when an earlier bubble has already
    // run through it.
    bubble->Play(kSpeechBubbleState, 0, 0.0f);
}

// --- Death --------------------------------------------------------------------------------------

void EnemyStickman::OnDie(bool byPlayer) {
    // Damage can still arrive before the end of the frame removes the body; it dies once.
    if (gameObject().IsDestroyed()) {
        return;
    }
    // The counts and the enemy list are settled before the corpse, rewards and pickups. Destroy
    // comes last, because the steps before it still read this body's position, team and weapon.
    UncountAlive();
    GameModel::UnregisterEnemy(this);
    CreateRagdoll();
    // Killing a stickman of the player's own team earns nothing.
    if (byPlayer && Team != GameModel::TeamIndex) {
        PayPlayerForKill();
    }
    // Each body is checked for range separately, and one that does not exist is skipped.
    DropWeaponNear(PlayerBodies::Standard());
    DropWeaponNear(PlayerBodies::Special());
    engine().Destroy(gameObject());
}

void EnemyStickman::CreateRagdoll() {
    GameObject* ragdoll =
        ObjectFactory::SpawnRagdoll(transform().Position(), transform().Rotation());
    if (ragdoll == nullptr) {
        return;
    }
    // The ragdoll wears the dead stickman's team material; one without a material setter keeps the
    // look it came with.
    if (TeamMaterialSetter* materials = ragdoll->GetComponentInChildren<TeamMaterialSetter>()) {
        materials->SetTeam(Team);
    }
}

void EnemyStickman::PayPlayerForKill() {
    GameModel::AddXpForKill();
    GameModel::LogEvent("Killed Enemy Stickman");
    GameModel::StickmenKills += 1;
    GameModel::RaiseStickmanKilled();
    GameModel::AddKill();
    // The team score goes to the player's team, not the victim's. With any index other than 1 or 2
    // the kill and experience still count, but neither team score moves.
    if (GameModel::TeamIndex == 1) {
        GameModel::SwatScore += 1;
    }
    if (GameModel::TeamIndex == 2) {
        GameModel::PrisonersScore += 1;
    }
}

void EnemyStickman::DropWeaponNear(GameObject* player) {
    // Pistols are not worth picking up, and a stickman that never got a gun has none to drop.
    if (player == nullptr || _weapon == WeaponType::None || WeaponCatalog::IsPistol(_weapon) ||
        Distance(gameObject(), *player) >= kWeaponDropRange) {
        return;
    }
    const GameObject* dropPoint = _weaponDropPos.Get();
    // Without a drop point the pickup appears at the stickman's own origin.
    const Vec3 position = (dropPoint != nullptr ? dropPoint->transform() : transform()).Position();
    if (GameObject* pickup = ObjectFactory::SpawnWeaponPickup(_weapon, position)) {
        pickup->SetName(pickup->Name() + kDroppedSuffix);
    }
}

// --- Helpers ------------------------------------------------------------------------------------

const std::string& EnemyStickman::ShootAnimationName() const {
    return Animations().Shoot();
}

const WeaponAnimationSet& EnemyStickman::Animations() const {
    // at() does not add missing entries: each weapon a stickman can hold, including the value it
    // has before Arm, needs an entry in the dictionary.
    return WeaponsAnimationDictionary.at(_weapon);
}

void EnemyStickman::PlayClip(const std::string& clip) {
    if (engine::ClipPlayer* clips = _characterAnimationTop.Get()) {
        clips->Play(clip);
    }
}

bool EnemyStickman::AgentOnNavMesh() const {
    const engine::NavMeshAgent* agent = _agent.Get();
    // Callers use a true result as proof that _agent is not null before they set a destination on
    // it.
    return agent != nullptr && agent->IsOnNavMesh();
}

void EnemyStickman::SetFiring(bool firing) {
    if (StickmanWeaponsView* view = _weaponsView.Get()) {
        // Passes the current weapon along, so _weapon must be set before firing is switched.
        view->SetWeaponFiring(firing, _weapon);
    }
}

} // namespace game
