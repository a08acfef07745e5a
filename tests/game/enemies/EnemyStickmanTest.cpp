/*
 * Checks the gun stickman: how it arms itself and picks targets, how fast and how hard it shoots,
 * what it can see, how it becomes the player's friend, and what its death pays and drops. The base
 * fixture gives a floor and spawns stickmen by side; derived fixtures add tables of cases or their
 * own setup. Many tests share one order: set the player's side, spawn the player or a rival, spawn
 * the stickman, arm it, wait for its trigger delay, then measure. Rivals are probes that record
 * when they were hit and the health they had left. Sides, kills, scores and the player's health
 * live in the game model, which is reset for every test.
 */
#include "game/enemies/EnemyStickman.h"

#include "ArenaFixture.h"
#include "ProbeEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/player/StickmanController.h"
#include "game/stickman/TeamMaterialSetter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using arena_tests::ArenaTest;
using arena_tests::ProbeEnemy;
using engine::GameObject;
using engine::Vec3;
using game::EnemyStickman;
using game::GameModel;
using game::WeaponType;
using game_tests::EventLine;

constexpr float kDt = testing_support::TestWorld::kDefaultDt;
// What the first hit after a pause, or a single shot, stands for in seconds of fire.
constexpr float kFirstHitFireTime = game::WeaponCatalog::kMaxFireTimeOfHit;
// Side numbers, which also index TeamStickmenAlive and the ragdoll's materials.
constexpr int kBlue = 1;
constexpr int kRed = 2;

class EnemyStickmanTest : public ArenaTest {
protected:
    // The model is static, so it is reset before anything is spawned. The floor reaches 1000 units
    // each way, which holds the candidates that the friendship tests park up to 690 units out. No
    // navigation mesh is baked here; a test that needs walking bakes its own.
    EnemyStickmanTest() {
        GameModel::Reset();
        world.Build(
            nlohmann::json::parse(R"([{"name": "Floor", "layer": 12, "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [2000, 1, 2000]}]}])"));
    }

    // A gun stickman from its template, started and initialised.
    EnemyStickman& Stickman(int team, Vec3 position) {
        GameObject* object = game::ObjectFactory::SpawnEnemyStickman(position, team);
        if (object == nullptr) {
            throw std::runtime_error("no stickman template");
        }
        // The component is used only after these two frames, in which the stickman starts and
        // registers itself.
        world.Step(2);
        return *object->GetComponent<EnemyStickman>();
    }

    // Steps until the stickman may shoot: its first 2.5 s after Init.
    void WaitForTheTrigger() { world.StepSeconds(2.6f); }

    // Recognises the speech bubble by its animation state rather than its name. The argument
    // `true` makes the search reach inactive objects, which matters because the bubble is inactive
    // until a friendship begins. Returns null if there is none.
    static GameObject* Bubble(const EnemyStickman& stickman) {
        for (auto* animator :
             stickman.gameObject().GetComponentsInChildren<engine::Animator>(true)) {
            if (animator->HasState("EnemyFriendSpeech")) {
                return &animator->gameObject();
            }
        }
        return nullptr;
    }

    // Looks at direct children and gives the first hit zone's scale. Without one it returns zero,
    // which matches none of the expected scales.
    static Vec3 HitZoneScale(const EnemyStickman& stickman) {
        for (const auto* child : stickman.transform().Children()) {
            if (child->gameObject().CompareTag("EnemyHitZone")) {
                return child->LocalScale();
            }
        }
        return Vec3(0.0f);
    }
};

TEST_F(EnemyStickmanTest, InitRegistersCountsAndArmsTheStickman) {
    world.SpawnPlayer({0, 0, -30});
    // Read after the player has been spawned, so the later difference of one belongs to the
    // stickman alone.
    const int redBefore = (*GameModel::TeamStickmenAlive)[kRed];

    EnemyStickman& stickman = Stickman(kRed, {0, 0, 30});

    ASSERT_EQ(GameModel::Enemies->size(), 1u);
    EXPECT_EQ((*GameModel::Enemies)[0].Get(), &stickman);
    EXPECT_EQ((*GameModel::TeamStickmenAlive)[kRed], redBefore + 1);
    EXPECT_GE(stickman.PlayerRadiusShoot(), 7.0f);
    EXPECT_LE(stickman.PlayerRadiusShoot(), 14.0f);
    // Holds just for whole numbers: the radius is drawn in steps of one from 7 to 14.
    EXPECT_EQ(stickman.PlayerRadiusShoot(), std::round(stickman.PlayerRadiusShoot()));
    EXPECT_NE(stickman.Weapon(), WeaponType::None);
    EXPECT_NE(stickman.Weapon(), WeaponType::Sniper);
    EXPECT_TRUE(stickman.IsRunning());
    EXPECT_EQ(stickman.Target(), &GameModel::Player->gameObject());
    const float size = stickman.transform().LocalScale().x;
    EXPECT_GE(size, 1.0f);
    EXPECT_LE(size, 1.4f);
    ASSERT_NE(Bubble(stickman), nullptr);
    EXPECT_FALSE(Bubble(stickman)->ActiveSelf());
}

TEST_F(EnemyStickmanTest, WithoutAPlayerTheStickmanIdlesUnarmedAndFightsEnemies) {
    // Stands 5 units away, inside the smallest shooting radius of 7, so the stickman can fire
    // without having to walk.
    ProbeEnemy& rival = AddRegisteredEnemy(kRed, {0, 1.2f, 5});
    EnemyStickman& stickman = Stickman(kBlue, {0, 1.2f, 0});
    EXPECT_EQ(stickman.Weapon(), WeaponType::None);
    EXPECT_TRUE(stickman.IsIdle());
    EXPECT_FALSE(stickman.CanBeFriend());

    world.Step();
    EXPECT_EQ(stickman.Target(), &rival.gameObject());
    WaitForTheTrigger();

    // No gun: each hit deals a random 0 to 0.1 per second of fire.
    ASSERT_FALSE(rival.hitPointsAfterDamage.empty());
    // The bound is the highest rate, 0.1 per second, times the most fire time a single hit may
    // stand for. The probe starts with 1 point of health, so 1 minus what is left is the first
    // hit's damage.
    EXPECT_LE(1.0f - rival.hitPointsAfterDamage[0], 0.1f * kFirstHitFireTime + 1e-6f);
}

struct FireCase {
    const char* what;
    WeaponType weapon;
    // Where the rival stands once the stickman has started shooting at it from 5 units.
    float rivalDistance;
    // Hits allowed in the two measured seconds. Both are 0 for a rival out of reach.
    int minHits;
    int maxHits;
    // Shortest and longest gap between two hits while the stickman keeps shooting.
    float minGap;
    // The gap limits are 0 in the out-of-reach rows, where there are no two hits to compare.
    float maxGap;
};

class FireRateTest : public EnemyStickmanTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireRateTest, SingleShotGunsHitOncePerClipAutomaticGunsEveryOtherFrame) {
    const FireCase c = GetParam();
    // A yard to walk in: the navigation mesh of the whole floor would take long to bake.
    world.Get<engine::BoxCollider>("Floor").SetSize(Vec3(160, 1, 160));
    engine().GetSubsystem<engine::Navigation>().Bake();
    ProbeEnemy& rival = AddRegisteredEnemy(kRed, {0, 1.2f, 5});
    EnemyStickman& stickman = Stickman(kBlue, {0, 1.2f, 0});
    // Replaces the empty hands of a stickman spawned without a player.
    stickman.Arm(c.weapon);
    world.Step();
    WaitForTheTrigger();
    ASSERT_TRUE(stickman.IsShooting());
    // The rival moves only now, because the stickman must first have started shooting. In the
    // out-of-reach rows this puts it 60 units away in the middle of the fire; in the others it
    // restores exactly 5.
    rival.transform().SetPosition(stickman.transform().Position() + Vec3(0, 0, c.rivalDistance));
    const Vec3 shotFrom = stickman.transform().Position();
    // Forgets the hits of the waiting time, so that the counts and gaps cover just the two seconds
    // below.
    rival.damageTimes.clear();
    rival.hitPointsAfterDamage.clear();

    world.StepSeconds(2.0f);

    const auto hits = static_cast<int>(rival.damageTimes.size());
    // A pistol firing every 0.3 s plus a frame fits about 6.3 shots into 2 s, hence 6 or 7. An
    // automatic gun hitting every other frame at 60 frames per second fits 60, give or take one.
    EXPECT_GE(hits, c.minHits);
    EXPECT_LE(hits, c.maxHits);
    // Starts at the second hit, as a gap needs the one before it. With no hits recorded the loop
    // does not run.
    for (std::size_t i = 1; i < rival.damageTimes.size(); ++i) {
        const float gap = rival.damageTimes[i] - rival.damageTimes[i - 1];
        EXPECT_GE(gap, c.minGap - 1e-4f) << "hit " << i;
        EXPECT_LE(gap, c.maxGap + 1e-4f) << "hit " << i;
        // What the later of the two hits took, from the health left after each.
        const float damage = rival.hitPointsAfterDamage[i - 1] - rival.hitPointsAfterDamage[i];
        // A hit is worth the time since the previous one, but no more than the cap, so a long gap
        // does not add up to a huge hit.
        EXPECT_NEAR(damage,
                    game::WeaponCatalog::GetDamagePerSecond(c.weapon) *
                        std::min(gap, kFirstHitFireTime),
                    1e-5f);
    }
    // Out of reach, it stops shooting and walks after the rival.
    const bool outOfReach = c.rivalDistance > stickman.PlayerRadiusShoot() + 2.0f;
    // Ties both outcomes to one flag: a stickman in reach stays within 3 units of where it stood,
    // and one out of reach has walked further.
    EXPECT_EQ(glm::distance(stickman.transform().Position(), shotFrom) > 3.0f, outOfReach);
    EXPECT_EQ(stickman.IsRunning(), outOfReach);
}

// A pistol's shoot clip lasts 0.3 s, the shotgun's 0.2 s; a new shot starts the frame after.
INSTANTIATE_TEST_SUITE_P(
    Guns, FireRateTest,
    ::testing::Values(FireCase{"Pistol", WeaponType::Pistol1, 5, 6, 7, 0.3f, 0.3f + 2 * kDt},
                      FireCase{"Shotgun", WeaponType::Shotgun, 5, 9, 10, 0.2f, 0.2f + 2 * kDt},
                      FireCase{"Uzi", WeaponType::Uzi, 5, 59, 61, 2 * kDt, 2 * kDt},
                      FireCase{"M16", WeaponType::M16, 5, 59, 61, 2 * kDt, 2 * kDt},
                      FireCase{"PistolOutOfReach", WeaponType::Pistol1, 60, 0, 0, 0, 0},
                      FireCase{"UziOutOfReach", WeaponType::Uzi, 60, 0, 0, 0, 0}),
    [](const auto& test) { return std::string(test.param.what); });

// `distance` is the straight line to the target, height included, and not the distance along the
// ground.
struct SightCase {
    float height;
    float distance;
    bool seen;
};

class HeightRuleTest : public EnemyStickmanTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(HeightRuleTest, TargetsOnAnotherFloorNearbyAreNotSeen) {
    const SightCase c = GetParam();
    // Takes the height out of the straight line by Pythagoras: 20 up and 120 away gives the root
    // of 14400 - 400, about 118.3 along the ground. A row's distance must not be less than its
    // height, or the root is not a number.
    const float across = std::sqrt(c.distance * c.distance - c.height * c.height);
    AddRegisteredEnemy(kRed, {0, 1.2f + c.height, across});
    EnemyStickman& stickman = Stickman(kBlue, {0, 1.2f, 0});

    world.Step(5);

    EXPECT_EQ(stickman.CanSeeTarget(), c.seen) << c.height << " up, " << c.distance << " away";
}

// The rows come in pairs around a limit that grows with height: 20 up is hidden at 80 and seen at
// 120, 6 up is hidden at 40 and seen at 60. At 4 up even a target 10 away is seen.
INSTANTIATE_TEST_SUITE_P(Heights, HeightRuleTest,
                         ::testing::Values(SightCase{20, 80, false}, SightCase{20, 120, true},
                                           SightCase{6, 40, false}, SightCase{6, 60, true},
                                           SightCase{4, 10, true}));

TEST_F(EnemyStickmanTest, AWallHidesTheTargetAndNothingBetweenShowsIt) {
    AddRegisteredEnemy(kRed, {0, 1.2f, 10});
    // Covers z from 4.5 to 5.5 and y from -4 to 6, right across the line between the stickman at z
    // = 0 and the rival at z = 10.
    world.Build(nlohmann::json::parse(R"([{"name": "Wall", "layer": 12, "position": [0, 1, 5],
        "components": [{"type": "BoxCollider", "size": [10, 10, 1]}]}])"));
    EnemyStickman& stickman = Stickman(kBlue, {0, 1.2f, 0});
    world.Step(3);
    EXPECT_FALSE(stickman.CanSeeTarget());
    EXPECT_EQ(stickman.TimeSeeingPlayer(), 0.0f);

    // The same stickman must then find its target again, and its seeing time must start to grow
    // from the zero checked above.
    engine().Destroy(world.Object("Wall"));
    world.Step(3);
    EXPECT_TRUE(stickman.CanSeeTarget());
    EXPECT_GT(stickman.TimeSeeingPlayer(), 0.0f);
}

// Walks the player's body sideways at a steady speed, back and forth.
class Pacer final : public engine::Component {
public:
    void Update() override {
        elapsed += engine().time().DeltaTime();
        // Turns round every half second, so at speed 3 the body goes 1.5 units out and comes back,
        // staying near the spot where the shooter aims.
        const float direction = std::fmod(elapsed, 1.0f) < 0.5f ? 1.0f : -1.0f;
        // The controller may sit on a child object. If there is none, the player stays put.
        if (auto* body = gameObject().GetComponentInChildren<engine::CharacterController>()) {
            body->Move(Vec3(speed * direction * engine().time().DeltaTime(), 0.0f, 0.0f));
        }
    }

    float speed = 3.0f;
    float elapsed = 0.0f;
};

// `share` is the part of a full first hit that reaches the player. The two reductions multiply:
// 0.3 for moving times 0.2 for an off-screen shooter gives 0.06.
struct PlayerHitCase {
    bool moving;
    bool onScreen;
    float share;
};

class PlayerHitTest : public EnemyStickmanTest,
                      public ::testing::WithParamInterface<PlayerHitCase> {};

// The player's camera looks along +Z from behind the player: a stickman in front of the player
// is on screen, one behind the camera is not.
TEST_P(PlayerHitTest, AMovingPlayerAndAnOffScreenShooterDealLess) {
    const PlayerHitCase c = GetParam();
    GameObject& player = world.SpawnPlayer({0, 1.2f, 0});
    if (c.moving) {
        player.AddComponent<Pacer>();
    }
    // Arm comes after the spawn, because with a player in the scene the stickman draws a random
    // gun, and the expected damage is that of this pistol.
    EnemyStickman& stickman = Stickman(kRed, {0, 1.2f, c.onScreen ? 5.0f : -8.5f});
    stickman.Arm(WeaponType::Pistol1);
    float before = GameModel::Health();
    std::optional<float> firstHit;
    // At 60 frames per second 300 frames are 5 s, enough to get past the 2.5 s in which the
    // stickman holds its fire. The loop ends at the first hit.
    for (int frame = 0; frame < 300 && !firstHit; ++frame) {
        world.Step();
        if (GameModel::Health() < before) {
            firstHit = before - GameModel::Health();
        }
        // Renewed every frame, so `firstHit` is the loss of a single frame and not a sum over
        // several.
        before = GameModel::Health();
    }

    ASSERT_TRUE(firstHit) << "no hit";
    EXPECT_NEAR(*firstHit, 1.1f * kFirstHitFireTime * c.share, 1e-6f);
    // Also proves that the hit did not come during the trigger delay.
    EXPECT_GT(GameModel::LastPlayerHitTime, 2.5f);
}

INSTANTIATE_TEST_SUITE_P(Shares, PlayerHitTest,
                         ::testing::Values(PlayerHitCase{false, true, 1.0f},
                                           PlayerHitCase{true, true, 0.3f},
                                           PlayerHitCase{false, false, 0.2f},
                                           PlayerHitCase{true, false, 0.06f}));

// --- Damage per second of fire at any frame rate ------------------------------------------

enum class Shooter { PlayerAtAnEnemy, StickmanAtAnEnemy, StickmanAtThePlayer };

// One shooter at one frame rate; `name` becomes the test's suffix.
struct FrameRateCase {
    const char* name;
    Shooter shooter;
    int framesPerSecond;
};

class FrameRateTest : public EnemyStickmanTest,
                      public ::testing::WithParamInterface<FrameRateCase> {
protected:
    // What the shooter hurts, and how fast it should, once the shooter fires steadily.
    struct Fire {
        float damagePerSecond;
        // A function, because the health lives in the probe in two cases and in the game model in
        // the third, and it is read twice. The probe is captured by reference, so it has to
        // outlive the last read.
        std::function<float()> health;
    };

    // Sets up the scene for one shooter and runs it until the fire is steady, using the same `dt`
    // as the measurement. The stickmen need 2.6 s to get past their trigger delay; the player
    // fires at once, so 0.2 s is enough.
    Fire StartFiring(Shooter shooter, float dt) {
        switch (shooter) {
        case Shooter::PlayerAtAnEnemy: {
            // Puts the player on the side opposite to the probe, which the triple damage below
            // depends on.
            GameModel::TeamIndex = kBlue;
            GameObject& player = world.SpawnPlayer({0, 1.2f, 0});
            ProbeEnemy& enemy = AddRegisteredEnemy(kRed, {0, 1.2f, 8});
            GameModel::SetWeapon(WeaponType::MachineGun);
            player.GetComponent<game::StickmanController>()->ShootShart();
            world.StepSeconds(0.2f, dt);
            // Enemies of the two sides take three times the damage.
            return {3.0f * game::WeaponCatalog::GetDamagePerSecond(WeaponType::MachineGun),
                    [&enemy] { return enemy.HitPoints(); }};
        }
        case Shooter::StickmanAtAnEnemy: {
            ProbeEnemy& enemy = AddRegisteredEnemy(kRed, {0, 1.2f, 5});
            Stickman(kBlue, {0, 1.2f, 0}).Arm(WeaponType::Uzi);
            world.StepSeconds(2.6f, dt);
            return {game::WeaponCatalog::GetDamagePerSecond(WeaponType::Uzi),
                    [&enemy] { return enemy.HitPoints(); }};
        }
        case Shooter::StickmanAtThePlayer:
            world.SpawnPlayer({0, 1.2f, 0});
            Stickman(kRed, {0, 1.2f, 5}).Arm(WeaponType::Uzi);
            world.StepSeconds(2.6f, dt);
            return {game::WeaponCatalog::GetDamagePerSecond(WeaponType::Uzi),
                    [] { return GameModel::Health(); }};
        }
        // Reached only by a value outside the enumeration, as every case above returns.
        throw std::logic_error("unknown shooter");
    }
};

TEST_P(FrameRateTest, DamagePerSecondOfFireIsTheSameAtEveryFrameRate) {
    const FrameRateCase c = GetParam();
    const float dt = 1.0f / static_cast<float>(c.framesPerSecond);
    const Fire fire = StartFiring(c.shooter, dt);
    // Read after the warm-up, so the damage done there is left out.
    const float before = fire.health();
    // Short enough for the player to live through it.
    constexpr float kWindow = 0.6f;

    world.StepSeconds(kWindow, dt);

    // Up to one hit more or less falls into the window.
    EXPECT_NEAR(before - fire.health(), fire.damagePerSecond * kWindow,
                fire.damagePerSecond * kFirstHitFireTime);
}

// Every shooter runs at 30, 60 and 144 frames per second against the same expected rate, so a
// shooter that did its damage per frame would miss the tolerance at some of them.
INSTANTIATE_TEST_SUITE_P(
    Rates, FrameRateTest,
    ::testing::Values(FrameRateCase{"PlayerAt30", Shooter::PlayerAtAnEnemy, 30},
                      FrameRateCase{"PlayerAt60", Shooter::PlayerAtAnEnemy, 60},
                      FrameRateCase{"PlayerAt144", Shooter::PlayerAtAnEnemy, 144},
                      FrameRateCase{"StickmanAt30", Shooter::StickmanAtAnEnemy, 30},
                      FrameRateCase{"StickmanAt60", Shooter::StickmanAtAnEnemy, 60},
                      FrameRateCase{"StickmanAt144", Shooter::StickmanAtAnEnemy, 144},
                      FrameRateCase{"OnThePlayerAt30", Shooter::StickmanAtThePlayer, 30},
                      FrameRateCase{"OnThePlayerAt60", Shooter::StickmanAtThePlayer, 60},
                      FrameRateCase{"OnThePlayerAt144", Shooter::StickmanAtThePlayer, 144}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EnemyStickmanTest, AStickmanOfThePlayersSideNeverShootsThePlayer) {
    GameModel::TeamIndex = kBlue;
    world.SpawnPlayer({0, 1.2f, 0});
    EnemyStickman& stickman = Stickman(kBlue, {0, 1.2f, 5});

    // Twice the trigger delay, so an enemy stickman at this distance would have fired by now.
    world.StepSeconds(5.0f);

    EXPECT_EQ(GameModel::Health(), 1.0f);
    EXPECT_EQ(stickman.Target(), nullptr);
}

// --- Friendship ---------------------------------------------------------------------------

class FriendshipTest : public EnemyStickmanTest {
protected:
    // A red stickman that accepts or refuses friendship, `distance` from a blue player.
    EnemyStickman& Candidate(bool canBeFriend, float distance, Vec3 at = {0, 1.2f, 0}) {
        // Whether a stickman accepts friendship differs from spawn to spawn, so this spawns up to
        // 20 until one fits. They appear 500 units out and 10 apart, the fourth at 530 for
        // example, so the rejected ones stay far beyond the 50 units at which speech is heard and
        // add nothing to the log.
        for (int attempt = 0; attempt < 20; ++attempt) {
            EnemyStickman& stickman = Stickman(kRed, at + Vec3(0, 0, 500.0f + 10.0f * attempt));
            if (stickman.CanBeFriend() == canBeFriend) {
                // Moved last and without another step, so that a caller who speaks at once finds
                // it at exactly `distance`.
                stickman.transform().SetPosition(at + Vec3(0, 0, distance));
                return stickman;
            }
        }
        throw std::runtime_error("no candidate");
    }

    void Speak() {
        // Cleared first, so that later counts cover this one speech.
        world.log().Clear();
        GameModel::RaiseFriendlySpeech();
    }

    void SetUp() override {
        // The side is set before the player is spawned, so that the red candidates are the
        // player's opponents from the start.
        GameModel::TeamIndex = kBlue;
        world.SpawnPlayer({0, 1.2f, 0});
        // The speech bubble shows only once the scene has run for more than 2 s.
        world.StepSeconds(2.1f);
    }
};

TEST_F(FriendshipTest, SpeechWithinFiftyUnitsMakesAFriend) {
    EnemyStickman& stickman = Candidate(true, 49.9f);

    Speak();

    EXPECT_TRUE(stickman.IsFriendlyToPlayer());
    EXPECT_EQ(world.log().Count(EventLine("Made Friend")), 1);
    // Friendship narrows the hit zone to 0.75 across; the test that ends a friendship expects 4.27
    // again.
    EXPECT_EQ(HitZoneScale(stickman), Vec3(0.75f, 5.0f, 0.75f));
    ASSERT_NE(Bubble(stickman), nullptr);
    EXPECT_TRUE(Bubble(stickman)->ActiveSelf());
    EXPECT_TRUE(Bubble(stickman)->GetComponent<engine::Animator>()->IsInState("EnemyFriendSpeech"));
    // Fails only if it still has a target and that target is the player. Having no target, or
    // another one, is fine.
    EXPECT_FALSE(stickman.TargetIsPlayer() && stickman.Target() != nullptr);
}

TEST_F(FriendshipTest, AtFiftyUnitsNothingHappensAndNothingIsLogged) {
    // The limit itself is out of range, where 49.9 in the test above is in. An empty log shows
    // that this is not even a failed attempt.
    EnemyStickman& stickman = Candidate(true, 50.0f);

    Speak();

    EXPECT_FALSE(stickman.IsFriendlyToPlayer());
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST_F(FriendshipTest, AStickmanThatWillNotBeAFriendIsAFailedAttempt) {
    // Well within range, so the refusal comes from the stickman and is logged.
    EnemyStickman& stickman = Candidate(false, 10.0f);

    Speak();

    EXPECT_FALSE(stickman.IsFriendlyToPlayer());
    EXPECT_EQ(world.log().Count(EventLine("Unsuccessfully tried to make a friend")), 1);
}

TEST_F(FriendshipTest, OnlyOneFriendAtATimeNearThePlayer) {
    EnemyStickman& first = Candidate(true, 20.0f);
    Speak();
    ASSERT_TRUE(first.IsFriendlyToPlayer());
    // Moved 5 units sideways from the first one's line and about 30.4 units from the player, so it
    // is within hearing and willing. What stops it is the friend already there.
    EnemyStickman& second = Candidate(true, 30.0f, {5, 1.2f, 0});

    Speak();

    EXPECT_FALSE(second.IsFriendlyToPlayer());
    EXPECT_EQ(world.log().Count(EventLine("Unsuccessfully tried to make a friend")), 1);
}

TEST_F(FriendshipTest, ShootingAFriendEndsTheFriendshipButOtherEnemiesDoNot) {
    EnemyStickman& stickman = Candidate(true, 20.0f);
    Speak();
    ASSERT_TRUE(stickman.IsFriendlyToPlayer());

    // Both hits are tiny against 1 point of health, so the stickman lives through them and what
    // counts is who fired.
    stickman.GetDamage(0.01f, false);
    EXPECT_TRUE(stickman.IsFriendlyToPlayer());

    world.log().Clear();
    stickman.GetDamage(0.01f, true);
    EXPECT_FALSE(stickman.IsFriendlyToPlayer());
    EXPECT_EQ(world.log().Count(EventLine("Made Friend an Enemy")), 1);
    EXPECT_EQ(HitZoneScale(stickman), Vec3(4.27f, 5.0f, 4.27f));
    EXPECT_TRUE(stickman.TargetIsPlayer());
}

// --- Death --------------------------------------------------------------------------------

struct DeathCase {
    const char* what;
    int team;
    int playerTeam;
    WeaponType weapon;
    float playerDistance;
    bool byPlayer;
    // `paid` covers kills, score, experience and the logged event together; `drops` is separate,
    // since a gun can fall without any reward.
    bool paid;
    bool drops;
};

class DeathTest : public EnemyStickmanTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, LeavesARagdollPaysForKillsOfTheOtherSideAndMayDropItsGun) {
    const DeathCase c = GetParam();
    GameModel::TeamIndex = c.playerTeam;
    world.SpawnPlayer({0, 1.2f, 0});
    EnemyStickman& stickman = Stickman(c.team, {0, 1.2f, c.playerDistance});
    stickman.Arm(c.weapon);
    // Taken after the spawn, so that the changes below come from the death alone.
    const int alive = (*GameModel::TeamStickmenAlive)[c.team];
    // The two sides' scores are added up, so the check holds whichever side the player is on.
    const int score = GameModel::PrisonersScore + GameModel::SwatScore;
    const float xp = GameModel::Xp();
    world.log().Clear();

    stickman.GetDamage(2.0f, c.byPlayer);
    // Late damage before the body is gone does not kill it twice.
    stickman.GetDamage(2.0f, c.byPlayer);
    world.Step();

    EXPECT_EQ((*GameModel::TeamStickmenAlive)[c.team], alive - 1);
    EXPECT_TRUE(GameModel::Enemies->empty());
    EXPECT_EQ(world.log().Count("Game/Ragdoll"), 1);
    const GameObject* ragdoll = engine().FindObject("Ragdoll");
    ASSERT_NE(ragdoll, nullptr);
    const auto* paint = ragdoll->GetComponent<game::TeamMaterialSetter>();
    ASSERT_NE(paint, nullptr);
    // The ragdoll wears the material at its side's index, so a blue stickman leaves a blue side's
    // corpse even when red shot it.
    EXPECT_EQ(ragdoll->GetComponentInChildren<engine::Renderer>()->GetMaterial(),
              paint->_materials[static_cast<std::size_t>(c.team)]);

    EXPECT_EQ(GameModel::StickmenKills, c.paid ? 1 : 0);
    EXPECT_EQ(GameModel::Kills, c.paid ? 1 : 0);
    EXPECT_EQ(GameModel::PrisonersScore + GameModel::SwatScore, score + (c.paid ? 1 : 0));
    EXPECT_EQ(GameModel::Xp() > xp, c.paid);
    EXPECT_EQ(world.log().Count(EventLine("Killed Enemy Stickman")), c.paid ? 1 : 0);

    // The pickup is found by its name, which is built from the weapon's enum name, so a gun of
    // another type would not count.
    const std::string dropped = "Pickup" + std::string(engine::EnumName(c.weapon)) + "DROPPED!!";
    EXPECT_EQ(engine().FindObject(dropped) != nullptr, c.drops);
}

// The first row earns and drops everything, and each of the others changes one condition. A victim
// of the player's own side or a kill by another enemy pays nothing but still drops the gun. At 30
// units, or with a pistol, the kill is paid but no gun falls.
INSTANTIATE_TEST_SUITE_P(
    Deaths, DeathTest,
    ::testing::Values(
        DeathCase{"BlueShotByRed", kBlue, kRed, WeaponType::Ak47, 10, true, true, true},
        DeathCase{"RedShotByRed", kRed, kRed, WeaponType::Ak47, 10, true, false, true},
        DeathCase{"KilledByAnotherEnemy", kBlue, kRed, WeaponType::Ak47, 10, false, false, true},
        DeathCase{"FarFromThePlayer", kBlue, kRed, WeaponType::Ak47, 30, true, true, false},
        DeathCase{"PistolsAreNotDropped", kBlue, kRed, WeaponType::Pistol2, 10, true, true, false}),
    [](const auto& test) { return std::string(test.param.what); });

} // namespace
