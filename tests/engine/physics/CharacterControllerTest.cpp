/*
 * Walks a character controller over floors, walls, steps and ramps and checks where it ends up.
 * MoveFor() plays the part of game code: in each step it moves the controller sideways, then down,
 * then steps the world. A test that adds or moves something steps the world once before walking,
 * so that physics has taken in the change.
 */
#include "engine/physics/CharacterController.h"

#include "PhysicsTestWorld.h"

namespace physics_test {
namespace {

constexpr float kDt = testing_support::TestWorld::kDefaultDt;

// A 20 x 20 floor whose top is at y = 0 and a controller (radius 0.5, height 2) standing on it
// with its centre at `feet + 1`.
class CharacterControllerTest : public PhysicsTest {
protected:
    CharacterControllerTest() {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        // Half the height is 1, so this starts the player 0.05 above the floor instead of touching
        // or inside it.
        body = &world.Create("Player", {0, 1.05f, 0});
        controller = &body->AddComponent<engine::CharacterController>();
        world.Step();
    }

    // What the player's own late step does: hold it down on the ground, fall otherwise.
    void MoveFor(float seconds, Vec3 velocity) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            controller->Move(velocity * kDt);
            // Asked after the sideways move, so walking off an edge starts the fall in the same
            // step. Gravity serves as a speed here, not an acceleration: the fall is steady and
            // does not build up.
            const Vec3 down = controller->IsGrounded() ? Vec3(0, -0.3f, 0) : physics().Gravity();
            controller->Move(down * kDt);
            world.Step();
        }
    }

    Vec3 Position() const { return body->transform().Position(); }

    // Both are set in the constructor and point at things made in the fixture's world; the fixture
    // does not delete them.
    engine::GameObject* body;
    engine::CharacterController* controller;
};

TEST_F(CharacterControllerTest, StandsGroundedOnTheFloor) {
    MoveFor(0.5f, Vec3(0.0f));

    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(controller->Velocity().y, 0.0f, 0.1f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    Box("Wall", {0, 1, 3}, {20, 2, 1});
    world.Step();
    // Diagonally into the wall, whose face is at z = 2.5.
    MoveFor(2.0f, {3, 0, 3});

    // The face at 2.5 less the radius of 0.5. Along x nothing is in the way, so 2 seconds at 3
    // give about 6.
    EXPECT_NEAR(Position().z, 2.0f, 0.05f);
    EXPECT_GT(Position().x, 5.0f);
    EXPECT_TRUE(controller->IsGrounded());
    // The last Move() of each step goes straight down, so a velocity taken from that call alone
    // would show 0 here.
    EXPECT_NEAR(controller->Velocity().x, 3.0f, 0.2f);
    EXPECT_NEAR(controller->Velocity().z, 0.0f, 0.2f);
}

TEST_F(CharacterControllerTest, FallsOffTheEdgeOfTheFloor) {
    // This covers 8 of the 10 to the edge. The second walk passes the edge after about half a
    // second and falls for the rest.
    MoveFor(2.0f, {4, 0, 0});
    ASSERT_TRUE(controller->IsGrounded());

    MoveFor(1.5f, {4, 0, 0});
    EXPECT_FALSE(controller->IsGrounded());
    EXPECT_LT(Position().y, -3.0f);
    EXPECT_GT(Position().x, 10.5f);
}

TEST_F(CharacterControllerTest, StopsAtBodiesItCannotPass) {
    engine::GameObject& other = world.Create("Enemy", {0, 1, 3});
    other.AddComponent<engine::CharacterController>();
    world.Step();
    MoveFor(1.0f, {0, 0, 4});

    // The other controller stands at z = 3 and the two radii of 0.5 keep the centres 1 apart.
    EXPECT_NEAR(Position().z, 2.0f, 0.05f);
}

struct StepCase {
    float height;
    bool climbs;
};

class CharacterStepTest : public CharacterControllerTest,
                          public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterStepTest, ClimbsOnlyStepsUpToTheStepOffset) {
    const float height = GetParam().height;
    Box("Step", {0, height / 2.0f, 6}, {20, height, 8});
    world.Step();
    MoveFor(1.5f, {0, 0, 4});

    // The step's face is at z = 2. A climber gets past it and stands higher by the step's height;
    // one that is stopped stays a radius short, at 1.5.
    if (GetParam().climbs) {
        EXPECT_GT(Position().z, 3.0f);
        EXPECT_NEAR(Position().y, 1.0f + height, 0.05f);
    } else {
        EXPECT_NEAR(Position().z, 1.5f, 0.05f);
        EXPECT_NEAR(Position().y, 1.0f, 0.05f);
    }
    EXPECT_TRUE(controller->IsGrounded());
}

// The step offset is left at its default, which has to lie between these two heights.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterStepTest,
                         ::testing::Values(StepCase{0.2f, true}, StepCase{0.5f, false}));

TEST_F(CharacterControllerTest, ClimbsGentleRampsButNotSteepOnes) {
    // Turned about its middle, the ramp is half buried: its surface comes out of the floor near z
    // = 5.7, and a walk of 8 leads up it.
    engine::GameObject& ramp = Box("Ramp", {0, 0, 6}, {20, 0.2f, 8});
    ramp.transform().SetRotation(engine::EulerDegrees({-20, 0, 0}));
    world.Step();
    MoveFor(2.0f, {0, 0, 4});
    EXPECT_GT(Position().y, 1.5f);

    ramp.transform().SetRotation(engine::EulerDegrees({-60, 0, 0}));
    body->transform().SetPosition({0, 1.05f, 0});
    world.Step();
    MoveFor(2.0f, {0, 0, 4});
    EXPECT_LT(Position().y, 1.3f);
}

TEST_F(CharacterControllerTest, PushesOutOfWhatItWasPlacedIn) {
    // The feet are 0.4 below the floor's top here.
    body->transform().SetPosition({0, 0.6f, 0});
    world.Step();
    MoveFor(0.2f, Vec3(0.0f));

    EXPECT_NEAR(Position().y, 1.0f, 0.05f);
    EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(CharacterControllerTest, IgnoresMotionThatIsNotANumber) {
    controller->Move({std::nanf(""), 0, 0});
    EXPECT_TRUE(engine::IsFinite(Position()));
    EXPECT_NEAR(Position().x, 0.0f, 1e-6f);
}

} // namespace
} // namespace physics_test
