/*
 * Checks the spider from spawn to corpse, then the lava balls it throws and the blast they end in.
 * Spiders come from their template on the baked yard, and the tests place a player, a rival or a
 * wall around them before stepping the world. Results are read from the spider itself, from the
 * game model's kills and health, and from the world's log, where spawned templates show up by
 * path. Objects expected to vanish are held by handle, so that their end can be observed.
 */
#include "game/enemies/EnemySpider.h"

#include "EnemyKindsArena.h"
#include "ProbeEnemy.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyStickman.h"
#include "game/enemies/EnemyStickmanMelee.h"
#include "game/enemies/EnemyStickmanZombie.h"
#include "game/enemies/LavaBall.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

using arena_tests::EnemyKindsArena;
using arena_tests::ProbeEnemy;
using engine::GameObject;
using engine::Handle;
using engine::Vec3;
using game::EnemySpider;
using game::GameModel;
using game::LevelEnemyKind;
using game::ObjectFactory;

class SpiderTest : public EnemyKindsArena {
protected:
    EnemySpider& Spider(Vec3 position) {
        return Spawn<EnemySpider>(LevelEnemyKind::Spider, position);
    }
};

TEST_F(SpiderTest, InitDrawsItsThrowingDistanceOnceAndWalksAtThePlayer) {
    // At 60 units the player is far outside the longest throwing distance of 14, so the spider has
    // to walk instead of throwing.
    GameObject& player = Player({0, 1.2f, 60});
    EnemySpider& spider = Spider({0, 0, 0});

    ASSERT_EQ(GameModel::Enemies->size(), 1u);
    EXPECT_EQ(spider.HitPoints(), 3.0f);
    EXPECT_EQ(spider.Target(), &player);
    EXPECT_TRUE(spider.IsWalking());
    const float size = spider.transform().LocalScale().x;
    EXPECT_GE(size, 1.0f);
    EXPECT_LE(size, 1.4f);
    // The template's bounds.
    EXPECT_GE(spider.AttackDistance(), 8.0f);
    EXPECT_LE(spider.AttackDistance(), 14.0f);
    // Compared again after a second of walking: a distance drawn anew on the way would differ from
    // this one.
    const float drawn = spider.AttackDistance();
    world.StepSeconds(1.0f);
    EXPECT_EQ(spider.AttackDistance(), drawn);
    EXPECT_LT(glm::distance(spider.transform().Position(), player.transform().Position()), 59.0f);
}

TEST_F(SpiderTest, WithoutAStandardPlayerItStandsIdleForGood) {
    // A registered enemy of side 1 stands 10 units away, and the spider still takes no target: it
    // wants the player and does not settle for others.
    AddRegisteredEnemy(1, {0, 1.2f, 10});
    EnemySpider& spider = Spider({0, 0, 0});
    const Vec3 start = spider.transform().Position();
    world.StepSeconds(3.0f);
    EXPECT_TRUE(spider.IsIdle());
    EXPECT_EQ(spider.Target(), nullptr);
    EXPECT_LT(glm::distance(spider.transform().Position(), start), 0.1f);
}

TEST_F(SpiderTest, ThrowsAreHarderAtTargetsBeyondTenUnits) {
    // The limit itself still gets the weak throw: 10 gives 300, and 10.01 already gives 1000.
    EXPECT_EQ(EnemySpider::ThrowForce(10.0f), 300.0f);
    EXPECT_EQ(EnemySpider::ThrowForce(10.01f), 1000.0f);
    EXPECT_EQ(EnemySpider::ThrowForce(3.0f), 300.0f);
}

TEST_F(SpiderTest, InReachAndInSightItThrowsLavaBallsAtThePlayer) {
    // A spider that drew less than 9 as its throwing distance has to step closer first; the four
    // seconds leave time for that.
    Player({0, 1.2f, 9});
    EnemySpider& spider = Spider({0, 0, 0});

    world.StepSeconds(4.0f);

    EXPECT_GT(world.log().Count("Game/LavaBall"), 0);
    EXPECT_GT(world.log().CountStartingWith("dist = "), 0);
    // It stood idle before throwing: one sight line per idle frame.
    EXPECT_GT(world.log().CountStartingWith("_timeSeeingPlayer = "), 0);
    EXPECT_TRUE(spider.CanSeeTarget());
    GameObject* ball = engine().FindObject("LavaBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(SpiderTest, AWallBetweenKeepsItFromThrowing) {
    Player({0, 1.2f, 9});
    // The wall covers x from -15 to 15, y from 0 to 6 and z from 4.5 to 5.5, so it cuts the line
    // from the spider at z = 0 to the player at z = 9, who would otherwise be within throwing
    // range.
    world.Build(nlohmann::json::parse(R"([{"name": "Wall", "layer": 12, "position": [0, 3, 5],
        "components": [{"type": "BoxCollider", "size": [30, 6, 1]}]}])"));
    EnemySpider& spider = Spider({0, 0, 0});
    world.StepSeconds(3.0f);
    EXPECT_FALSE(spider.CanSeeTarget());
    EXPECT_EQ(world.log().Count("Game/LavaBall"), 0);
}

TEST_F(SpiderTest, ItsDeathLeavesACorpseAndCountsAKillButPaysNoExperience) {
    Player({0, 1.2f, 60});
    Handle<EnemySpider> spider(Spider({0, 0, 0}));
    // Leaves 1 of 3 points, so the spider must survive this hit; the next one of 1.5 takes more
    // than is left.
    spider->GetDamage(2.0f, true);
    world.Step();
    ASSERT_TRUE(spider);
    spider->GetDamage(1.5f, true);
    world.Step();
    EXPECT_FALSE(spider);
    EXPECT_EQ(world.log().Count("Game/SpiderRagdoll"), 1);
    EXPECT_EQ(GameModel::Kills, 1);
    EXPECT_EQ(GameModel::Xp(), 0.0f);
    EXPECT_TRUE(GameModel::Enemies->empty());
}

TEST_F(SpiderTest, ItsCorpseFallsInAHeapAndFreezesOnTheFloor) {
    Player({0, 1.2f, 60});
    Spider({0, 0, 0}).GetDamage(10.0f, true);
    world.Step();
    GameObject* corpse = engine().FindObject("SpiderRagdoll");
    ASSERT_NE(corpse, nullptr);
    // The corpse must still exist when the raw `shell` and `bodies` pointers are used after
    // stepping, which is why the handle is asserted first each time.
    const Handle<GameObject> heap(corpse);
    const auto bodies = corpse->GetComponentsInChildren<engine::Rigidbody>();
    ASSERT_EQ(bodies.size(), 9u);

    world.StepSeconds(4.0f);
    ASSERT_TRUE(heap);
    const engine::Transform* shell = corpse->transform().Find("Shell");
    ASSERT_NE(shell, nullptr);
    // The two bounds together rule out a shell that sank through the floor, whose top is at y = 0,
    // and one still hanging in the air.
    EXPECT_GT(shell->Position().y, 0.0f) << "lies on the floor";
    EXPECT_LT(shell->Position().y, 1.2f) << "came down";
    for (const engine::Rigidbody* body : bodies) {
        EXPECT_TRUE(body->IsFrozen()) << body->gameObject().Name();
    }
    const Vec3 lying = shell->Position();
    world.StepSeconds(5.0f);
    ASSERT_TRUE(heap);
    EXPECT_LT(glm::distance(shell->Position(), lying), 0.05f) << "stays where it fell";
}

TEST_F(SpiderTest, ALavaBallExplodesSevenSecondsAfterItWasCreated) {
    Handle<GameObject> ball(ObjectFactory::SpawnLavaBall({0, 3, 0}));
    ASSERT_TRUE(ball);
    // The two waits end at 6.9 s and 7.1 s, on either side of the seven-second fuse.
    world.StepSeconds(6.9f);
    ASSERT_TRUE(ball);
    EXPECT_EQ(world.log().Count("Game/ExplosionLavaBall"), 0);

    world.StepSeconds(0.2f);
    EXPECT_FALSE(ball);
    EXPECT_EQ(world.log().Count("Game/ExplosionLavaBall"), 1);
    GameObject* blast = engine().FindObject("ExplosionLavaBall");
    ASSERT_NE(blast, nullptr);
    // It exploded where it lay, on the floor.
    EXPECT_LT(blast->transform().Position().y, 1.0f);
}

// What a lava ball's or energy ball's blast does to whoever stands in it.
class BlastTest : public SpiderTest {};

TEST_F(BlastTest, TheBlastKillsGunStickmenForThePlayerAndSparesEveryoneElse) {
    // Makes side 1 the player's, so the stickman of side 2 below is the foe and the one of side 1
    // the ally.
    GameModel::TeamIndex = 1;
    Player({0, 1.2f, 30});
    Handle<game::EnemyStickman> foe(
        *ObjectFactory::SpawnEnemyStickman({2, 0, 0}, 2)->GetComponent<game::EnemyStickman>());
    Handle<game::EnemyStickman> ally(
        *ObjectFactory::SpawnEnemyStickman({-2, 0, 0}, 1)->GetComponent<game::EnemyStickman>());
    auto& zombie = Spawn<game::EnemyStickmanZombie>(LevelEnemyKind::Zombie, {0, 0, -2});
    auto& melee = Spawn<game::EnemyStickmanMelee>(LevelEnemyKind::Melee, {1, 0, -2});
    auto& spider = Spawn<EnemySpider>(LevelEnemyKind::Spider, {-2, 0, -3});
    ProbeEnemy& probe = AddRegisteredEnemy(2, {0, 1.2f, 1.5f});
    // Gives the probe its first frames too, so that the health values below are read from enemies
    // that are fully set up.
    world.Step(2);
    const float zombieHealth = zombie.HitPoints();
    const float meleeHealth = melee.HitPoints();
    const float spiderHealth = spider.HitPoints();
    const float playerHealth = GameModel::Health();
    const int killsBefore = GameModel::Kills;

    // The stickmen, zombie, melee and spider were all spawned within about 3.7 units of this
    // point, so those left unhurt are spared by their kind and not by distance.
    ObjectFactory::SpawnExplosionLavaBall({0, 0.5f, 0});
    world.Step(3);

    EXPECT_FALSE(foe);
    EXPECT_FALSE(ally);
    // Both were the player's kills; only the other side's pays points.
    EXPECT_EQ(GameModel::Kills, killsBefore + 1);
    EXPECT_EQ(GameModel::StickmenKills, 1);
    EXPECT_EQ(zombie.HitPoints(), zombieHealth);
    EXPECT_EQ(melee.HitPoints(), meleeHealth);
    EXPECT_EQ(spider.HitPoints(), spiderHealth);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(GameModel::Health(), playerHealth);
}

TEST_F(BlastTest, AGunStickmanOutsideTheBlastIsUnhurt) {
    // Twelve units away, against two in the test above, with the same blast.
    Handle<game::EnemyStickman> stickman(
        *ObjectFactory::SpawnEnemyStickman({12, 0, 0}, 2)->GetComponent<game::EnemyStickman>());
    world.Step(2);
    ObjectFactory::SpawnExplosionLavaBall({0, 0.5f, 0});
    world.Step(3);
    ASSERT_TRUE(stickman);
    EXPECT_EQ(stickman->HitPoints(), 1.0f);
}

} // namespace
