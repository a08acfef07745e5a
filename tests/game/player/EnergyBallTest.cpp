// The energy ball arms itself after 0.15 s and explodes on its first contact after that.

#include "engine/content/Resources.h"
#include "player/PlayerWorld.h"

namespace {

using game_tests::Box;

// Each test starts with a freshly launched ball at height 1.2. The ball is held by a handle, which
// tests false once the object is gone, so a test can ask whether it still exists.
class EnergyBallTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        ball = engine::Handle<engine::GameObject>(
            engine().GetSubsystem<engine::Resources>().Instantiate("Game/EnergyBall",
                                                                   engine::Vec3(0.0f, 1.2f, 0.0f)));
        ASSERT_TRUE(ball);
    }

    // A crate appears right where the ball is now.
    void CrateAtTheBall(const std::string& name) {
        // Read at the moment of the call, because the ball keeps moving between steps.
        const engine::Vec3 at = ball->transform().Position();
        world.Build({Box(name, at, {1.0f, 1.0f, 1.0f}, 12)});
    }

    engine::Handle<engine::GameObject> ball;
};

TEST_F(EnergyBallTest, PassesThroughContactsOfItsFirstMomentsAndExplodesOnALaterOne) {
    world.StepSeconds(0.1f);
    CrateAtTheBall("Early");
    // The crate overlaps the ball from the start, and two steps give physics the chance to report
    // the contact.
    world.Step(2);
    ASSERT_TRUE(ball) << "a contact 0.1 s after the launch lets it fly on";
    EXPECT_EQ(world.log().Count("Game/ExplosionLavaBall"), 0);

    // Together with the first 0.1 s and the two steps, this puts the ball past its 0.15 s before
    // the second crate appears.
    world.StepSeconds(0.1f);
    const engine::Vec3 at = ball->transform().Position();
    CrateAtTheBall("Late");
    world.Step(2);
    EXPECT_FALSE(ball) << "a contact at 0.2 s ends it";
    EXPECT_EQ(world.log().Count("Game/ExplosionLavaBall"), 1);
    if (const engine::GameObject* explosion = world.Find("ExplosionLavaBall")) {
        // The ball moves on between the reading of its position and the explosion, so a distance
        // of up to 1 is accepted.
        EXPECT_LT(glm::distance(explosion->transform().Position(), at), 1.0f);
    }
}

TEST_F(EnergyBallTest, FliesStraightAheadAndGoesAwayIfItMeetsNothing) {
    const engine::Vec3 start = ball->transform().Position();
    world.StepSeconds(1.0f);
    const engine::Vec3 travel = ball->transform().Position() - start;
    EXPECT_GT(travel.z, 10.0f);
    EXPECT_NEAR(travel.x, 0.0f, 1e-4f);
    EXPECT_NEAR(travel.y, 0.0f, 1e-4f);
    // Brings the flight to 5 s in all, by which time the ball must have removed itself.
    world.StepSeconds(4.0f);
    EXPECT_FALSE(ball);
    EXPECT_EQ(world.log().Count("Game/ExplosionLavaBall"), 0) << "it fades, it does not explode";
}

// Thrown from inside its thrower's body, the ball meets it in the very next physics step,
// before its own first frame.
TEST_F(EnergyBallTest, ThrownFromInsideABodyItLeavesThatBodyBehind) {
    // The fixture's ball is replaced, so that the body is already standing there when the new one
    // is launched.
    engine().Destroy(*ball);
    world.Step();
    world.Build({Box("Thrower", {0.0f, 1.2f, 0.0f}, {0.8f, 2.4f, 0.8f}, 8)});
    world.Step(30);
    ball =
        engine::Handle<engine::GameObject>(engine().GetSubsystem<engine::Resources>().Instantiate(
            "Game/EnergyBall", engine::Vec3(0.0f, 1.2f, 0.0f)));
    // At more than 10 units a second, the ball covers over 1.5 units in its first 0.15 s. The body
    // reaches only 0.4 from its centre, so the ball is outside before it can explode.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(ball);
    EXPECT_EQ(world.log().Count("Game/ExplosionLavaBall"), 0);
}

} // namespace
