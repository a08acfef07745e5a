/*
 * Tests of the training dummy, which sleeps until a body enters its activation zone, can then be
 * hit, and falls for good. The fixture builds a small scene from JSON, steps it once and keeps
 * pointers to the dummy, its hit box and its animator. The dummy component disappears when it dies
 * while its object stays, so the last test watches the component through a Handle and goes on
 * reading the other two.
 */
#include "game/enemies/TrainingEnemy.h"

#include "ArenaFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

#include <gtest/gtest.h>

namespace {

using arena_tests::ArenaTest;
using engine::GameObject;
using engine::Handle;
using engine::Vec3;
using game::GameModel;
using game::TrainingEnemy;

class TrainingDummyTest : public ArenaTest {
protected:
    TrainingDummyTest() {
        // GameModel is static and would carry enemies, kills and experience over from an earlier
        // test, so it is reset before the scene is built.
        GameModel::Reset();
        // The floor box is 1 high and centred at y = -0.5, so its top lies at y = 0, where the
        // dummy stands.
        world.Build(
            nlohmann::json::parse(R"([{"name": "Floor", "layer": 12, "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
            {"template": "Game/TrainingDummy", "position": [0, 0, 0]}])"));
        world.Step();
        dummy = &world.Get<TrainingEnemy>("TrainingDummy");
        hitBox = dummy->gameObject().GetComponent<engine::BoxCollider>();
        animator = dummy->gameObject().GetComponent<engine::Animator>();
    }

    // A body walking into the activation zone, which lies 8 units ahead of the dummy.
    GameObject& Walker(Vec3 position) {
        GameObject& walker = world.Create("Walker", position);
        auto& body = walker.AddComponent<engine::CharacterController>();
        body.SetRadius(0.4f);
        // Half of this height is 1.2, the y at which the tests place their walkers above the
        // floor.
        body.SetHeight(2.4f);
        return walker;
    }

    TrainingEnemy* dummy = nullptr;
    engine::BoxCollider* hitBox = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(TrainingDummyTest, ItSleepsUnhittableAndUnregisteredUntilTheZoneIsEntered) {
    world.Step(10);
    EXPECT_FALSE(dummy->Enabled());
    EXPECT_FALSE(hitBox->Enabled());
    EXPECT_EQ(dummy->HitPoints(), 0.2f);
    EXPECT_TRUE(GameModel::Enemies->empty());
    EXPECT_NE(animator->CurrentStateName(), TrainingEnemy::kStartState);
}

TEST_F(TrainingDummyTest, AnyBodyEnteringTheZoneWakesItOnce) {
    // Entering the zone destroys it, so it is held by a Handle that turns false instead of a
    // pointer that would dangle.
    Handle<GameObject> zone(world.Find("ActivateZone"));
    ASSERT_TRUE(zone);
    Walker({0, 1.2f, 8});
    world.Step(2);

    EXPECT_FALSE(zone);
    EXPECT_TRUE(dummy->Enabled());
    EXPECT_TRUE(hitBox->Enabled());
    EXPECT_EQ(animator->CurrentStateName(), TrainingEnemy::kStartState);
    EXPECT_TRUE(GameModel::Enemies->empty());

    // A second body finds no zone: nothing starts again.
    world.StepSeconds(1.0f);
    Walker({2, 1.2f, 8});
    world.Step(2);
    EXPECT_TRUE(dummy->Enabled());
    EXPECT_EQ(animator->CurrentStateName(), TrainingEnemy::kStartState);
}

TEST_F(TrainingDummyTest, ShotDownItFallsForGoodAndCountsForNothing) {
    Walker({0, 1.2f, 8});
    world.Step(2);
    Handle<TrainingEnemy> awake(dummy);

    // Exactly its health leaves it standing.
    dummy->GetDamage(0.2f, true);
    world.Step();
    ASSERT_TRUE(awake);
    EXPECT_EQ(animator->CurrentStateName(), TrainingEnemy::kStartState);

    dummy->GetDamage(0.01f, true);
    // The 0.01 before this took the health below zero, so this hit lands on a dummy already
    // falling.
    dummy->GetDamage(0.5f, true);
    world.Step();
    EXPECT_FALSE(awake);
    EXPECT_EQ(animator->CurrentStateName(), TrainingEnemy::kDeathState);
    EXPECT_FALSE(hitBox->Enabled());
    EXPECT_EQ(GameModel::Kills, 0);
    EXPECT_EQ(GameModel::Xp(), 0.0f);
    // The dummy's object and model stay.
    EXPECT_NE(engine().FindObject("TrainingDummy"), nullptr);
}

} // namespace
