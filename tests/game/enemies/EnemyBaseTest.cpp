/*
 * Pins down two behaviours of the enemy base class: when damage kills, and which target is chosen.
 * Probe enemies stand in for real ones and record the calls made on them. The target tests fill
 * the model's registry first and then run one search by hand, so the outcome depends on the teams
 * and distances laid out.
 */
#include "game/enemies/EnemyBase.h"

#include "ArenaFixture.h"
#include "ProbeEnemy.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/player/StickmanController.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using arena_tests::ArenaTest;
using arena_tests::ProbeEnemy;
using engine::Vec3;
using game::EnemyBase;
using game::GameModel;

class EnemyBaseTest : public ArenaTest {};

TEST_F(EnemyBaseTest, DamageExactlyToZeroLeavesTheEnemyAliveAndAnyMoreKillsIt) {
    ProbeEnemy& enemy = AddProbe(1, Vec3(0.0f));

    // The probe starts with 1 hit point, so this hit leaves exactly 0, which still counts as
    // alive.
    enemy.GetDamage(1.0f, true);
    EXPECT_EQ(enemy.HitPoints(), 0.0f);
    EXPECT_EQ(enemy.calls, std::vector<std::string>{"damage by player"});
    EXPECT_EQ(enemy.hitPointsAfterDamage, std::vector<float>{0.0f});

    // Any amount below zero kills, and the death is credited by the hit that causes it: this one
    // is not the player's, so the entry is "die" and not "die by player".
    enemy.GetDamage(0.01f, false);
    EXPECT_EQ(enemy.calls, (std::vector<std::string>{"damage by player", "damage", "die"}));
}

TEST_F(EnemyBaseTest, DamageKeepsCountingBelowZeroWithoutAGuard) {
    ProbeEnemy& enemy = AddProbe(2, Vec3(0.0f));
    enemy.GetDamage(1.5f, false);
    // The first hit goes from 1 to -0.5 and kills; this one goes on to -1 and reports a second
    // death. Code that reacts to a death must therefore expect it more than once.
    enemy.GetDamage(0.5f, true);

    EXPECT_FLOAT_EQ(enemy.HitPoints(), -1.0f);
    EXPECT_EQ(enemy.calls,
              (std::vector<std::string>{"damage", "die", "damage by player", "die by player"}));
}

struct Rival {
    int team;
    float distance;
};

// An empty `playerDistance` means that no player is spawned at all.
struct TargetCase {
    const char* what;
    int team;
    int playerTeam;
    std::optional<float> playerDistance;
    std::vector<Rival> rivals;
    bool befriended;
    // The rival chosen, by its place in `rivals`; -1 for the player, nullopt for nothing.
    std::optional<int> chosen;
};

class FindClosestTargetTest : public EnemyBaseTest,
                              public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FindClosestTargetTest, ChoosesTheClosestHostileEnemyOrTheStrictlyCloserPlayer) {
    const TargetCase& c = GetParam();
    GameModel::TeamIndex = c.playerTeam;
    GameModel::Reset();
    if (c.playerDistance) {
        // The player stands along x, the rivals along z and the searching enemy at the origin, so
        // each number in a case is the distance itself and ties are exact.
        world.SpawnPlayer({*c.playerDistance, 0.0f, 0.0f});
        ASSERT_TRUE(GameModel::Player);
    }
    std::vector<EnemyBase*> rivals;
    for (const Rival& rival : c.rivals) {
        // Each on its own bearing, so that equal distances are equal.
        rivals.push_back(&AddRegisteredEnemy(rival.team, {0.0f, 0.0f, rival.distance}));
    }
    ProbeEnemy& enemy = AddProbe(c.team, Vec3(0.0f));
    // The searching enemy is in the registry too, at distance 0 from itself, so the search must
    // not pick it.
    GameModel::RegisterEnemy(&enemy);
    if (c.befriended) {
        enemy.Befriend();
    }

    enemy.FindClosestTarget();

    if (!c.chosen) {
        EXPECT_EQ(enemy.Target(), nullptr);
    } else if (*c.chosen < 0) {
        EXPECT_TRUE(enemy.TargetIsPlayer());
        EXPECT_EQ(enemy.Target(), &GameModel::Player->gameObject());
    } else {
        EXPECT_FALSE(enemy.TargetIsPlayer());
        EXPECT_EQ(enemy.Target(), &rivals[static_cast<std::size_t>(*c.chosen)]->gameObject());
        EXPECT_EQ(enemy.TargetEnemy(), rivals[static_cast<std::size_t>(*c.chosen)]);
    }
}

// Ties go to the earlier rival and to a rival over the player: with both at 5 the rival is chosen,
// with the player at 4 the player is. The values 10001 lie just outside the search range.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindClosestTargetTest,
    ::testing::Values(
        TargetCase{"the earlier of two equally close rivals", 1, 1, {}, {{2, 5}, {2, 5}}, false, 0},
        TargetCase{"the closer rival", 1, 1, {}, {{2, 8}, {2, 5}}, false, 1},
        TargetCase{"an enemy rather than an equally close player", 1, 2, 5.0f, {{2, 5}}, false, 0},
        TargetCase{"a strictly closer player", 1, 2, 4.0f, {{2, 5}}, false, -1},
        TargetCase{"never the player of its own side", 2, 2, 1.0f, {}, false, std::nullopt},
        TargetCase{"a friend never the player", 1, 2, 1.0f, {{2, 30}}, true, 0},
        TargetCase{"a friend alone with the player: nothing", 1, 2, 1.0f, {}, true, std::nullopt},
        TargetCase{"no player: enemies only", 1, 2, {}, {{2, 30}}, false, 0},
        TargetCase{"nothing beyond 10000", 1, 2, {}, {{2, 10001}}, false, std::nullopt},
        TargetCase{"a player beyond 10000 neither", 1, 2, 10001.0f, {}, false, std::nullopt},
        TargetCase{"never its own side, side 0 included", 0, 1, {}, {{0, 3}, {2, 9}}, false, 1}),
    [](const auto& test) {
        std::string name = test.param.what;
        // Test names may hold only letters, digits and underscores, so "the closer rival" becomes
        // "thecloserrival". The descriptions must stay different from each other after this.
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

TEST_F(EnemyBaseTest, TheLastEnemyChosenIsKeptWhenThePlayerIsChosenLater) {
    GameModel::TeamIndex = 2;
    GameModel::Reset();
    EnemyBase& rival = AddRegisteredEnemy(2, {0, 0, 5});
    ProbeEnemy& enemy = AddProbe(1, Vec3(0.0f));
    enemy.FindClosestTarget();
    ASSERT_EQ(enemy.TargetEnemy(), &rival);

    // At 3 the player is nearer than the rival at 5 and becomes the target.
    world.SpawnPlayer({3, 0, 0});
    enemy.FindClosestTarget();

    EXPECT_TRUE(enemy.TargetIsPlayer());
    // `TargetEnemy` keeps the earlier rival, so it tells the current target only while
    // `TargetIsPlayer` is false.
    EXPECT_EQ(enemy.TargetEnemy(), &rival);
}

TEST_F(EnemyBaseTest, DestroyedRegisteredEnemiesAreSkipped) {
    GameModel::Reset();
    EnemyBase& gone = AddRegisteredEnemy(2, {0, 0, 2});
    EnemyBase& rival = AddRegisteredEnemy(2, {0, 0, 9});
    // At distance 2 this enemy would win over the one at 9 if it were still considered; the frame
    // that follows completes its removal.
    engine().Destroy(gone.gameObject());
    world.Step();
    ProbeEnemy& enemy = AddProbe(1, Vec3(0.0f));

    enemy.FindClosestTarget();

    EXPECT_EQ(enemy.Target(), &rival.gameObject());
}

} // namespace
