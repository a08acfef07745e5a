/*
 * Tests of the zombie enemy, spawned into a small arena whose world is stepped by hand. They
 * follow it from spawn (size, speed, clips, target) through the chase and its strikes to its
 * death, and check the shared GameModel state a death changes: the enemy list, the kill counts and
 * the experience. Setup order matters: a player created first is the zombie's target from the
 * spawn on, while without one it starts idle and with more health. Looks and speed differ from one
 * zombie to the next, so they are checked against ranges and sets of names.
 */
#include "game/enemies/EnemyStickmanZombie.h"

#include "EnemyKindsArena.h"
#include "ProbeEnemy.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/model/GameModel.h"
#include "game/props/DestroyAfterTime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using arena_tests::EnemyKindsArena;
using arena_tests::ProbeEnemy;
using engine::GameObject;
using engine::Handle;
using engine::Vec3;
using game::EnemyStickmanZombie;
using game::GameModel;
using game::LevelEnemyKind;
using game_tests::EventLine;

class ZombieTest : public EnemyKindsArena {
protected:
    // The reference dangles once the zombie is destroyed, so tests in which it dies keep a Handle
    // or copy what they need beforehand.
    EnemyStickmanZombie& Zombie(Vec3 position) {
        return Spawn<EnemyStickmanZombie>(LevelEnemyKind::Zombie, position);
    }
};

TEST_F(ZombieTest, InitGivesASmallZombieItsOwnGaitStrikeAndThePlayerAsTarget) {
    GameObject& player = Player({0, 1.2f, 40});
    EnemyStickmanZombie& zombie = Zombie({0, 0, 0});

    // The test takes no step of its own before these checks: registration, health, target and
    // speed must be in place when the spawn returns.
    ASSERT_EQ(GameModel::Enemies->size(), 1u);
    EXPECT_EQ((*GameModel::Enemies)[0].Get(), &zombie);
    EXPECT_EQ(zombie.HitPoints(), 0.5f);
    EXPECT_EQ(zombie.Target(), &player);
    EXPECT_TRUE(zombie.IsRunning());
    const float size = zombie.transform().LocalScale().x;
    EXPECT_GE(size, 0.4f);
    EXPECT_LE(size, 0.5f);
    const float speed = zombie.GetComponent<engine::NavMeshAgent>()->Speed();
    // The allowed speed depends on the gait: 3.5 is fine for Walk0 or Walk1 but too fast for Run,
    // which ends at 3.
    if (zombie.RunAnimation() == "Run") {
        EXPECT_GE(speed, 2.0f);
        EXPECT_LE(speed, 3.0f);
    } else {
        EXPECT_TRUE(zombie.RunAnimation() == "Walk0" || zombie.RunAnimation() == "Walk1");
        EXPECT_GE(speed, 2.0f);
        EXPECT_LE(speed, 4.0f);
    }
    EXPECT_TRUE(zombie.AttackAnimation() == "Attack0" || zombie.AttackAnimation() == "Attack1");
}

TEST_F(ZombieTest, ZombiesDrawTheirGaitsAndStrikesEachForItself) {
    Player({0, 1.2f, 60});
    std::vector<EnemyStickmanZombie*> zombies;
    // Twelve zombies stand 5 units apart, from x = -30 to x = 25. The sets below need each of the
    // three gaits and both strikes to turn up at least once among them.
    for (int i = 0; i < 12; ++i) {
        zombies.push_back(&Zombie({-30.0f + 5.0f * static_cast<float>(i), 0, 0}));
    }
    std::set<std::string> gaits;
    std::set<std::string> strikes;
    for (EnemyStickmanZombie* zombie : zombies) {
        gaits.insert(zombie->RunAnimation());
        strikes.insert(zombie->AttackAnimation());
        // Each plays its own gait, whatever the others drew.
        EXPECT_EQ(zombie->gameObject().GetComponentInChildren<engine::ClipPlayer>()->CurrentClip(),
                  zombie->RunAnimation());
    }
    // Comparing whole sets fails on a missing name as well as on a clip outside the list.
    EXPECT_EQ(gaits, (std::set<std::string>{"Run", "Walk0", "Walk1"}));
    EXPECT_EQ(strikes, (std::set<std::string>{"Attack0", "Attack1"}));
}

TEST_F(ZombieTest, WithoutAPlayerItIdlesAtFullHealthAndFindsAHostileEnemy) {
    EnemyStickmanZombie& zombie = Zombie({0, 0, 0});
    EXPECT_TRUE(zombie.IsIdle());
    EXPECT_EQ(zombie.HitPoints(), 1.0f);
    EXPECT_EQ(zombie.Target(), nullptr);

    // The rival arrives after the zombie has spawned, so the target can't stem from the spawn: the
    // zombie must still be searching while idle, and one step must be enough.
    ProbeEnemy& rival = AddRegisteredEnemy(1, {0, 1.2f, 30});
    world.Step();
    EXPECT_EQ(zombie.Target(), &rival.gameObject());
}

TEST_F(ZombieTest, ItReachesThePlayerAndHurtsIt) {
    Player({0, 1.2f, 15});
    EnemyStickmanZombie& zombie = Zombie({0, 0, 0});

    // Even at the lowest speed of 2, the 15 units take 7.5 seconds, which leaves time for strikes.
    world.StepSeconds(10.0f);

    EXPECT_LT(GameModel::Health(), 1.0f);
    EXPECT_TRUE(zombie.IsAttacking());
    EXPECT_GT(world.log().Count("Game/BloodImpact"), 0);
    // One strike is a small bite: at most ten times one 60 fps frame's worth.
    EXPECT_GT(GameModel::Health(), 1.0f - 10.0f * 10.0f / 60.0f);
}

TEST_F(ZombieTest, AStrikeOutOfReachPlaysItsSoundButDoesNoHarm) {
    ProbeEnemy& rival = AddRegisteredEnemy(1, {0, 1.2f, 2.5f});
    EnemyStickmanZombie& zombie = Zombie({0, 0, 0});
    // Placed anew from the zombie's actual position: 2.5 units ahead is near enough to start an
    // attack but too far for the strike to land.
    rival.transform().SetPosition(zombie.transform().Position() + Vec3(0, 0, 2.5f));
    world.Step(3);
    ASSERT_TRUE(zombie.IsAttacking());

    const auto sounds = zombie.gameObject().GetComponentsInChildren<engine::AudioSource>();
    bool heard = false;
    // Steps frame by frame and stops at the first sound, so the check for harm is made at the
    // moment the strike is heard.
    for (int frame = 0; frame < 40 && !heard; ++frame) {
        world.Step();
        heard = std::any_of(sounds.begin(), sounds.end(), [](auto* s) { return s->IsPlaying(); });
    }
    EXPECT_TRUE(heard);
    EXPECT_TRUE(rival.calls.empty());

    // At 1.5 units the same attack does reach the rival, which shows that distance alone kept it
    // unharmed before.
    rival.transform().SetPosition(zombie.transform().Position() + Vec3(0, 0, 1.5f));
    world.StepSeconds(1.5f);
    ASSERT_FALSE(rival.calls.empty());
    EXPECT_EQ(rival.calls[0], "damage");
    // The loss is measured from a full health of 1 and may be at most 10/60, about 0.167; the tiny
    // addend absorbs float rounding.
    EXPECT_LE(1.0f - rival.hitPointsAfterDamage[0], 10.0f / 60.0f + 1e-6f);
}

// One way to kill a zombie: the team it is on and whether the player dealt the blow. The name
// labels the case in the test output.
struct KillCase {
    std::string name;
    int team;
    bool byPlayer;
};

class ZombieKillTest : public ZombieTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ZombieKillTest, ItLeavesItsOwnCorpseAndOnlyThePlayersKillsCount) {
    const KillCase c = GetParam();
    Player({0, 1.2f, 150});
    EnemyStickmanZombie& zombie = Zombie({0, 0, 0});
    // The team varies between the cases but appears in no expectation: the counting must depend on
    // byPlayer alone.
    zombie.Team = c.team;
    // Read now, because the zombie is gone after the step; the corpse must take over this size.
    const float size = zombie.transform().LocalScale().x;
    Handle<EnemyStickmanZombie> alive(zombie);

    // With a player present the zombie has 0.5 hit points, so a single blow of 0.6 kills it.
    zombie.GetDamage(0.6f, c.byPlayer);
    world.Step();

    EXPECT_FALSE(alive);
    EXPECT_TRUE(GameModel::Enemies->empty());
    ASSERT_EQ(world.log().Count("Game/RagdollZombie"), 1);
    GameObject* corpse = engine().FindObject("RagdollZombie");
    ASSERT_NE(corpse, nullptr);
    EXPECT_FLOAT_EQ(corpse->transform().LocalScale().x, size);
    // One timer only: a second one would remove the corpse at the earlier time.
    const auto timers = corpse->GetComponents<game::DestroyAfterTime>();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0]->TimerMax, 15.0f);

    const int counted = c.byPlayer ? 1 : 0;
    EXPECT_EQ(GameModel::ZombiesKilled(), counted);
    EXPECT_EQ(GameModel::Kills, counted);
    EXPECT_EQ(world.log().Count(EventLine("Killed Enemy Zombie Stickman")), counted);
    EXPECT_EQ(GameModel::Xp() > 0.0f, c.byPlayer);
}

INSTANTIATE_TEST_SUITE_P(Teams, ZombieKillTest,
                         ::testing::Values(KillCase{"NoSideByPlayer", 0, true},
                                           KillCase{"SwatByPlayer", 1, true},
                                           KillCase{"PrisonersByPlayer", 2, true},
                                           KillCase{"NoSideByAnEnemy", 0, false}),
                         [](const auto& test) { return test.param.name; });

TEST_F(ZombieTest, TheStoredZombieCountStopsAtTheIntLimit) {
    // One more kill would overflow a signed int. The stored count must stay put, while the
    // separate Kills counter still goes from 0 to 1.
    GameModel::SetZombiesKilled(std::numeric_limits<int>::max());
    Player({0, 1.2f, 150});
    Zombie({0, 0, 0}).GetDamage(0.6f, true);
    world.Step();
    EXPECT_EQ(GameModel::ZombiesKilled(), std::numeric_limits<int>::max());
    EXPECT_EQ(GameModel::Kills, 1);
}

TEST_F(ZombieTest, LateDamageOnTheDyingZombieCountsOnce) {
    Player({0, 1.2f, 150});
    EnemyStickmanZombie& zombie = Zombie({0, 0, 0});
    zombie.GetDamage(0.6f, true);
    // This hit comes before the step that removes the zombie, so it strikes one that is already
    // dying and must not count again or leave a second corpse.
    zombie.GetDamage(0.6f, true);
    world.Step();
    EXPECT_EQ(GameModel::ZombiesKilled(), 1);
    EXPECT_EQ(world.log().Count("Game/RagdollZombie"), 1);
}

TEST_F(ZombieTest, LeftFarBehindItGoesWithoutACorpseAndCountsOneKill) {
    Player({0, 1.2f, 0});
    Handle<EnemyStickmanZombie> far(Zombie({0, 0, 70}));
    Handle<EnemyStickmanZombie> near(Zombie({0, 0, -70}));
    // Both idle where they are: the player is beyond their detection distance of 60.
    far->SetMinDetectDist(60.0f);
    near->SetMinDetectDist(60.0f);
    // The player is now 210 units from the far zombie and 70 from the near one, still outside the
    // detection distance of both.
    GameModel::PlayerBody->transform().SetPosition({0, 1.2f, -140});
    world.StepSeconds(11.1f);

    EXPECT_FALSE(far);
    EXPECT_TRUE(near);
    // Being left behind raises Kills but not the stored zombie count, unlike a death by the
    // player's hand.
    EXPECT_EQ(GameModel::Kills, 1);
    EXPECT_EQ(GameModel::ZombiesKilled(), 0);
    EXPECT_EQ(world.log().Count("Game/RagdollZombie"), 0);
    EXPECT_EQ(GameModel::Enemies->size(), 1u);

    // The check ran once: the one that stayed is never tested again.
    GameModel::PlayerBody->transform().SetPosition({0, 1.2f, 150});
    // The near zombie is now 220 units away, more than the 210 at which the other one was removed.
    world.StepSeconds(12.0f);
    EXPECT_TRUE(near);
}

} // namespace
