// The special character in the survival arena: its HUD button, its energy ball, and a game from
// spawn to death and restart.

#include "engine/input/Input.h"
#include "engine/ui/UiBar.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/player/ButtonShootRobot.h"
#include "game/player/StickmanControllerZombie.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::GameModel;
using game_tests::GameWorld;

constexpr std::string_view kRobotButton = "Canvas/Game/ButtonShootRobot";
// The button hides this child while it cools down, so its visibility shows readiness, while the
// button object itself tells whether the side has the button at all.
constexpr std::string_view kRobotVisuals = "Canvas/Game/ButtonShootRobot/Visuals";
constexpr std::string_view kShootButton = "Canvas/Game/ButtonShoot";

int CountBalls(GameWorld& world) {
    const auto objects = world.engine().scenes().ActiveScene()->Objects();
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& object) {
        // A destroyed ball can still be listed in the scene, so it is left out of the count.
        return object->Name() == "EnergyBall" && !object->IsDestroyed();
    }));
}

class HumanSideRobotButtonTest : public ::testing::TestWithParam<int> {};

TEST_P(HumanSideRobotButtonTest, HumanSidesNeverSeeTheRobotButton) {
    GameWorld world;
    world.StartSurvival(GetParam());
    EXPECT_FALSE(world.IsShown(kRobotButton));
    // Checked again after a second, in case the button only appears once the game is under way.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(world.IsShown(kRobotButton));
}

INSTANTIATE_TEST_SUITE_P(Sides, HumanSideRobotButtonTest, ::testing::Values(1, 2));

class RobotButtonTest : public ::testing::Test {
protected:
    void SetUp() override { world.StartSurvival(0); }

    // Looked up afresh on each call, so no reference is stored in the fixture.
    game::ButtonShootRobot& button() { return world.Get<game::ButtonShootRobot>(kRobotButton); }

    GameWorld world;
};

TEST_F(RobotButtonTest, APressThrowsOneBallThenTheButtonRestsUpToTwoSeconds) {
    ASSERT_TRUE(world.IsShown(kRobotVisuals));
    // The tap goes to the visuals, and the ball exists as soon as it returns, before any further
    // frame.
    world.Tap(kRobotVisuals);
    EXPECT_EQ(CountBalls(world), 1);
    EXPECT_FALSE(world.IsShown(kRobotVisuals));
    EXPECT_FALSE(button().IsReady());
    EXPECT_LE(button().Countdown(), game::ButtonShootRobot::kMaxCooldown);

    // The visuals are hidden now, so the handler is called directly to reach the cooldown check.
    button().OnPress();
    EXPECT_EQ(CountBalls(world), 1) << "a press during the cooldown throws nothing";
    // The countdown can be anything up to the maximum, so waiting the maximum plus about three
    // frames outlasts every value.
    world.StepSeconds(game::ButtonShootRobot::kMaxCooldown + 0.05f);
    EXPECT_TRUE(button().IsReady());
    EXPECT_TRUE(world.IsShown(kRobotVisuals));
}

TEST_F(RobotButtonTest, TheRobotKeyPressesTheButton) {
    auto& input = world.engine().GetSubsystem<engine::Input>();
    input.OnKeyDown("X");
    world.Step();
    // The key was down for one frame and up for the next; one press must give one ball.
    input.OnKeyUp("X");
    world.Step();
    EXPECT_EQ(CountBalls(world), 1);
    EXPECT_FALSE(button().IsReady());
}

TEST_F(RobotButtonTest, APressWithNoCharacterStillCostsTheCooldown) {
    // Removes the thrower but not the button, which must cope with the empty handle and still
    // start its cooldown.
    world.engine().Destroy(*GameModel::PlayerZombieBody.Get());
    world.Step();
    button().OnPress();
    world.Step();
    EXPECT_EQ(CountBalls(world), 0);
    EXPECT_FALSE(button().IsReady());
}

// The robot's ball blows up on the first stickman in its way, killing it for the player.
TEST_F(RobotButtonTest, TheBallsExplosionKillsAStickmanForThePlayer) {
    const engine::Transform& body = GameModel::PlayerZombieBody->transform();
    const engine::Vec3 ahead = body.Position() + body.Forward() * 8.0f;
    // A handle, since the enemy is expected to die: it turns empty where a plain pointer would
    // dangle.
    const engine::Handle<engine::GameObject> enemy(
        game::ObjectFactory::SpawnEnemyStickman(ahead, 2));
    ASSERT_TRUE(enemy);
    world.Step();
    // The kill is measured against this starting count, so the later check demands exactly one
    // more.
    const int kills = GameModel::Kills;
    world.Tap(kRobotVisuals);
    world.StepSeconds(1.0f);
    EXPECT_EQ(world.log().Count("Game/ExplosionLavaBall"), 1);
    EXPECT_FALSE(enemy) << "the blast killed it";
    EXPECT_EQ(GameModel::Kills, kills + 1) << "credited to the player";
    EXPECT_GE(GameModel::StickmenKills, 1);
    EXPECT_GT(GameModel::Health(), 0.0f) << "the blast spares the thrower";
}

// The whole game of a special character: it spawns as the special template, walks, strikes an
// enemy down with the HUD's shoot button, heals by its blows and by resting, dies into its
// ragdoll and comes back when the arena restarts.
TEST(SpecialCharacterSurvivalTest, PlaysFromSpawnToDeathAndRestart) {
    GameWorld world;
    world.StartSurvival(0);
    ASSERT_TRUE(GameModel::PlayerZombie);
    EXPECT_FALSE(GameModel::Player);
    // Refers to the first character only. After the death further down, the new one must be
    // reached through GameModel's handle again.
    engine::GameObject& body = *GameModel::PlayerZombieBody.Get();
    EXPECT_EQ(body.Name(), "StickmanZombie");

    auto& input = world.engine().GetSubsystem<engine::Input>();
    const engine::Vec3 start = body.transform().Position();
    input.SetAxisSource("Vertical", "test", 1.0f);
    world.StepSeconds(0.5f);
    input.SetAxisSource("Vertical", "test", 0.0f);
    world.Step();
    EXPECT_GT(glm::distance(body.transform().Position(), start), 1.0f) << "it walks";

    // At 2.5 units the enemy is well inside the five-unit reach of the close attack.
    const engine::Vec3 ahead = body.transform().Position() + body.transform().Forward() * 2.5f;
    engine::GameObject* enemy = game::ObjectFactory::SpawnEnemyStickman(ahead, 1);
    ASSERT_NE(enemy, nullptr);
    const engine::Handle<engine::GameObject> enemyHandle(enemy);
    world.StepSeconds(0.1f);
    // Makes room below the cap of 1, so that healing by blows shows up as a gain over this value.
    GameModel::DamagePlayer(0.4f);
    const float hurt = GameModel::Health();
    // Each tap starts a new attack. The loop ends as soon as the enemy's handle is empty, and ten
    // presses limit it if the enemy survives.
    for (int press = 0; press < 10 && enemyHandle; ++press) {
        world.Tap(kShootButton);
        world.StepSeconds(0.2f);
    }
    EXPECT_FALSE(enemyHandle) << "its blows killed the SWAT stickman";
    EXPECT_GE(GameModel::StickmenKills, 1);
    EXPECT_GT(GameModel::Health(), hurt) << "landed blows heal";

    // Starts a second measurement, this time with the enemy gone, so the gain over the next four
    // seconds comes from rest and not from blows.
    GameModel::DamagePlayer(0.5f);
    const float wounded = GameModel::Health();
    world.StepSeconds(4.0f);
    EXPECT_GT(GameModel::Health(), wounded + 0.05f) << "it regenerates out of the fight";
    // The bar is allowed a small difference from the model's health.
    EXPECT_NEAR(world.Bar("Canvas/Game/HealthBarZombie").Value(), GameModel::Health(), 0.01f);

    // Takes health to -0.5 whatever it was before, since exactly 0 would not kill.
    GameModel::DamagePlayer(GameModel::Health() + 0.5f);
    world.Step();
    EXPECT_EQ(world.log().Count("Game/RagdollZombie"), 1);
    EXPECT_FALSE(GameModel::PlayerZombie);
    // Leaves the arena time to restart; the check just before saw the handle empty, so a filled
    // one now means a new character.
    world.StepSeconds(1.5f);
    ASSERT_TRUE(GameModel::PlayerZombie) << "the arena restarted with a new character";
    EXPECT_EQ(GameModel::PlayerZombieBody->Name(), "StickmanZombie");
    EXPECT_TRUE(world.IsShown(kRobotVisuals));
}

} // namespace
