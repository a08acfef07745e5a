/*
 * Drives rigid bodies through whole steps of a physics world and checks where they end up, how
 * fast they move and whether they are frozen. Each test builds a small scene, sets forces,
 * velocities or flags on the bodies, advances the world by steps or seconds and then reads the
 * result back from bodies, joints or raycasts. Forces and changes of state are given between
 * steps, and the following step carries them into motion. Two parameterised suites replay one
 * scene each, over different supports and over different rolling frictions.
 */
#include "engine/physics/Rigidbody.h"

#include "PhysicsTestWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Rigidbody;

class RigidbodyTest : public PhysicsTest {
protected:
    // The box already brings its collider, so adding the body is enough to make it fall and
    // collide. A crate at rest on the floor has its centre at y 0.5, which the height checks below
    // rely on.
    Rigidbody& Crate(Vec3 position, float mass = 1.0f) {
        engine::GameObject& object = Box("Crate", position);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        return body;
    }

    // One unit thick and centred at -0.5, so the top face lies exactly at y 0. It has no Rigidbody
    // and therefore stays put.
    void Floor() { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
};

TEST_F(RigidbodyTest, AForceActsForOnePhysicsStep) {
    Rigidbody& body = Crate({0, 5, 0}, 2.0f);
    body.SetUseGravity(false);
    // 120 N on 2 kg for one sixtieth of a second: 1 m/s.
    body.AddForce({120, 0, 0});
    world.Step();
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f);
    // A force that outlived its step would add another 1 m/s in each of these thirty steps and end
    // at 31 m/s.
    world.Step(30);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f);
    // 31 steps at 1 m/s make 0.517 m. The tolerance is smaller than the 0.0167 m of one step, so
    // the step that took the force must have moved the body too.
    EXPECT_NEAR(body.transform().Position().x, 31.0f / 60.0f, 1e-2f);
}

TEST_F(RigidbodyTest, AnImpulseChangesMomentumAtOnce) {
    Rigidbody& body = Crate({0, 5, 0}, 2.0f);
    body.SetUseGravity(false);
    // An impulse is divided by the mass alone, not scaled by the step time: 4 N s on 2 kg gives 2
    // m/s.
    body.AddForce({0, 0, 4}, ForceMode::Impulse);
    world.Step();
    EXPECT_NEAR(body.Velocity().z, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, RelativeForcesUseTheBodysOwnAxes) {
    Rigidbody& body = Crate({0, 5, 0});
    body.SetUseGravity(false);
    // A quarter turn about y carries the body's own z axis onto the world's x axis, so a push
    // along local z has to show up as velocity in x.
    body.transform().SetRotation(engine::EulerDegrees({0, 90, 0}));
    world.Step();
    body.AddRelativeForce({0, 0, 1}, ForceMode::Impulse);
    world.Step();
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().z, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FallsOntoTheFloorAndRests) {
    Floor();
    Rigidbody& body = Crate({0, 3, 0});
    // The drop of 2.5 m takes about 0.7 s under normal gravity; the rest of the time is for
    // settling.
    world.StepSeconds(3.0f);
    EXPECT_NEAR(body.transform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);
    EXPECT_FALSE(body.IsFrozen()) << "only bodies given a freeze delay freeze";
}

TEST_F(RigidbodyTest, ABodyThatLiesStillFreezesUntilCodePushesIt) {
    Floor();
    Rigidbody& body = Crate({0, 3, 0});
    body.SetFreezeDelay(0.5f);
    // As long as the freeze delay itself, yet the crate is still in the air. Time spent moving
    // must not count towards the delay.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(body.IsFrozen()) << "falling";
    world.StepSeconds(2.0f);
    EXPECT_TRUE(body.IsFrozen());
    EXPECT_NEAR(body.transform().Position().y, 0.5f, 0.05f);
    // The ray runs along z through the height of the resting crate's centre, so it hits only if
    // the frozen body is still in the collision world.
    const auto hit = physics().Raycast({0, 0.5f, -5}, {0, 0, 1});
    ASSERT_TRUE(hit) << "a frozen body is still solid";
    EXPECT_EQ(hit->object, &body.gameObject());

    body.AddForce({0, 0, 3}, ForceMode::Impulse);
    world.Step();
    EXPECT_FALSE(body.IsFrozen());
    // 3 m/s for half a second would be 1.5 m without friction; asking for 0.3 m leaves room for
    // the floor's braking.
    world.StepSeconds(0.5f);
    EXPECT_GT(body.transform().Position().z, 0.3f);
}

TEST_F(RigidbodyTest, JointedBodiesFreezeAndThawTogether) {
    Floor();
    Rigidbody& left = Crate({0, 0.5f, 0});
    // The centres are 1.2 apart, which leaves a gap of 0.2 between the crates. Only the joint ties
    // them, not contact.
    Rigidbody& right = Crate({1.2f, 0.5f, 0});
    right.gameObject().AddComponent<engine::CharacterJoint>().SetConnectedBody(&left);
    left.SetFreezeDelay(0.2f);
    // Five times the left crate's delay. The right one has no delay yet, and one body that may not
    // freeze keeps its jointed partner awake.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(left.IsFrozen()) << "its partner may not freeze";

    right.SetFreezeDelay(0.2f);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(left.IsFrozen());
    EXPECT_TRUE(right.IsFrozen());

    // Setting a velocity on one body thaws both at once; the checks follow without a step in
    // between.
    right.SetVelocity({0, 2, 0});
    EXPECT_FALSE(left.IsFrozen());
    EXPECT_FALSE(right.IsFrozen());
}

struct RestCase {
    // Becomes the suffix of the test's name, so it may hold only characters GoogleTest accepts
    // there.
    const char* name;
    // What the crate rests on: a body of its own, or a level collider.
    bool onABody;
    // Seconds of lying still before the crate freezes; zero means it never does.
    float freezeDelay;
};

// WithParamInterface adds the parameter without a second Test base class, which the fixture
// already has through RigidbodyTest.
class RestingBodyTest : public RigidbodyTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingBodyTest, FallsOnceWhatItRestsOnGoes) {
    Floor();
    // Spans y 1 to 2, clear of the floor, so the crate at 2.5 starts in contact with its top.
    engine::GameObject& support = Box("Support", {0, 1.5f, 0}, {2, 1, 2});
    if (GetParam().onABody) {
        // Kinematic, or gravity would pull the support itself down to the floor.
        support.AddComponent<Rigidbody>().SetKinematic(true);
    }
    Rigidbody& crate = Crate({0, 2.5f, 0});
    crate.SetFreezeDelay(GetParam().freezeDelay);
    // Long enough for Bullet to put a crate without a freeze delay to sleep.
    world.StepSeconds(4.0f);
    // Stops here if the crate has left the support, since its later fall would then prove nothing.
    ASSERT_NEAR(crate.transform().Position().y, 2.5f, 0.05f);

    // Nothing pushes the crate, so losing its support has to wake it, whether frozen or asleep.
    // The 2 m drop takes about 0.64 s of the 1.5 s that follow.
    world.engine().Destroy(support);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestingBodyTest,
                         ::testing::Values(RestCase{"FrozenOnABody", true, 0.5f},
                                           RestCase{"FrozenOnTheLevel", false, 0.5f},
                                           RestCase{"AsleepOnTheLevel", false, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

struct RollCase {
    const char* name;
    // Zero and negative values must both leave the ball unbraked, so those two cases share their
    // bounds.
    float rollingFriction;
    // How far, at least and at most, a ball sent rolling at 3 m/s gets in two seconds.
    float nearest;
    // Without braking the ball covers about 3 m/s times 2 s, or 6 m, hence 5 to 6.5; a braked one
    // has to stay under 3.
    float farthest;
};

class RollingBallTest : public RigidbodyTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollingBallTest, RollingFrictionBrakesABallOnTheFloor) {
    Floor();
    auto& ball = Ball("Ball", {0, 0.5f, 0}).AddComponent<Rigidbody>();
    // With angular drag off, rolling friction is what tells the cases apart.
    ball.SetAngularDrag(0.0f);
    ball.SetRollingFriction(GetParam().rollingFriction);
    world.Step();
    ball.SetVelocity({3, 0, 0});
    // Speed over radius, 3 / 0.5 = 6 rad/s, and a negative turn about z rolls towards positive x.
    // The ball starts without slipping, so sliding friction takes no speed from it.
    ball.SetAngularVelocity({0, 0, -6});
    world.StepSeconds(2.0f);
    EXPECT_GT(ball.transform().Position().x, GetParam().nearest);
    EXPECT_LT(ball.transform().Position().x, GetParam().farthest);
}

INSTANTIATE_TEST_SUITE_P(Cases, RollingBallTest,
                         ::testing::Values(RollCase{"RollsOnWithout", 0.0f, 5.0f, 6.5f},
                                           RollCase{"StopsSoonWith", 0.3f, 0.5f, 3.0f},
                                           RollCase{"NegativeMeansNone", -1.0f, 5.0f, 6.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RigidbodyTest, KinematicBodiesAndPausedTimeKeepBodiesStill) {
    Rigidbody& kinematic = Crate({0, 3, 0});
    kinematic.SetKinematic(true);
    kinematic.AddForce({0, 100, 0}, ForceMode::Impulse);
    Rigidbody& paused = Crate({5, 3, 0});
    world.engine().time().SetTimeScale(0.0f);
    world.Step(30);
    // Exact equality is intended: at time scale zero not even a rounding error of movement may
    // creep in.
    EXPECT_EQ(paused.transform().Position(), Vec3(5, 3, 0));

    world.engine().time().SetTimeScale(1.0f);
    world.Step(30);
    EXPECT_EQ(kinematic.transform().Position(), Vec3(0, 3, 0));
    // Half a second of falling covers about 1.2 m, from 3 to roughly 1.8.
    EXPECT_LT(paused.transform().Position().y, 2.0f);
}

TEST_F(RigidbodyTest, ABodyAddedAtRunTimeTakesOverTheObjectsCollider) {
    Floor();
    engine::GameObject& weapon = Box("Weapon", {0, 4, 0}, {0.2f, 0.2f, 1.0f});
    world.Step();
    // Proves the collider is already in the world as a static one before a body is added to the
    // same object.
    ASSERT_TRUE(physics().Raycast({0, 4, -5}, {0, 0, 1}));

    weapon.AddComponent<Rigidbody>();
    world.StepSeconds(2.0f);
    // The box is 0.2 high, so its centre rests at 0.1.
    EXPECT_NEAR(weapon.transform().Position().y, 0.1f, 0.05f);
    const auto hit = physics().Raycast({0, 0.1f, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &weapon);
    EXPECT_EQ(weapon.GetComponent<engine::Collider>()->AttachedRigidbody(),
              weapon.GetComponent<Rigidbody>());
}

// Two capsules joined at the hip, the way a ragdoll's limbs hang together.
TEST_F(RigidbodyTest, JointedBodiesFallTogetherAndLieOnTheFloor) {
    Floor();
    engine::GameObject& torso = world.Create("Torso", {0, 3, 0});
    torso.AddComponent<engine::CapsuleCollider>().SetHeight(1.2f);
    auto& torsoBody = torso.AddComponent<Rigidbody>();
    torsoBody.SetMass(3.0f);
    engine::GameObject& leg = world.Create("Leg", {0, 1.8f, 0});
    leg.transform().SetParent(&torso.transform(), true);
    auto& legShape = leg.AddComponent<engine::CapsuleCollider>();
    legShape.SetRadius(0.2f);
    legShape.SetHeight(1.0f);
    leg.AddComponent<Rigidbody>();
    auto& hip = leg.AddComponent<engine::CharacterJoint>();
    hip.SetConnectedBody(&torsoBody);
    hip.SetAnchor({0, 0.6f, 0});
    hip.SetAxis({0, 1, 0});
    // The sideways push tips the pair over, so that it lies down instead of balancing upright.
    torsoBody.AddForce({6, 0, 0}, ForceMode::Impulse);

    world.StepSeconds(4.0f);
    EXPECT_TRUE(hip.IsConnected());
    // Standing on the leg, the torso's centre would be well above 1 m, so 0.8 tells lying from
    // standing. The lower bound further down catches a fall through the floor.
    EXPECT_LT(torso.transform().Position().y, 0.8f);
    EXPECT_LT(leg.transform().Position().y, 0.8f);
    EXPECT_GT(torso.transform().Position().y, 0.0f);
    // The same hip seen from each side: 0.6 above the leg's centre and 0.6 below the torso's. Both
    // were at y 2.4 when the bodies were created, and they must still meet after the fall.
    const Vec3 hipOnLeg = leg.transform().TransformPoint({0, 0.6f, 0});
    const Vec3 hipOnTorso = torso.transform().TransformPoint({0, -0.6f, 0});
    EXPECT_LT(glm::distance(hipOnLeg, hipOnTorso), 0.1f);
}

// Ragdoll limbs overlap where they meet and cross; only their joints hold them.
TEST_F(RigidbodyTest, BodiesJoinedThroughOthersPassThroughEachOtherUntilTheLinkGoes) {
    const auto floating = [this](std::string name, Vec3 position) -> Rigidbody& {
        auto& body = Ball(std::move(name), position).AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    };
    const auto join = [](Rigidbody& body, Rigidbody& to) {
        body.gameObject().AddComponent<engine::CharacterJoint>().SetConnectedBody(&to);
    };
    const auto apart = [](const Rigidbody& a, const Rigidbody& b) {
        return glm::distance(a.transform().Position(), b.transform().Position());
    };
    Rigidbody& hand = floating("Hand", {0, 5, 0});
    Rigidbody& arm = floating("Arm", {2, 5, 0});
    // Balls touch at a distance of 1, so hand and foot overlap by 0.4, while the arm at x 2 is
    // clear of both.
    Rigidbody& foot = floating("Foot", {0.6f, 5, 0});
    // Hand and foot share no joint of their own; they are linked only through the arm.
    join(arm, hand);
    join(foot, arm);
    // The control pair: the same overlap without a joint, far enough away in z not to disturb the
    // others.
    Rigidbody& crate = floating("Crate", {0, 5, 5});
    Rigidbody& barrel = floating("Barrel", {0.6f, 5, 5});

    world.Step(30);
    EXPECT_NEAR(apart(hand, foot), 0.6f, 0.01f);
    EXPECT_GT(apart(crate, barrel), 0.95f) << "bodies that are not joined push apart";

    // Takes away the middle of the chain. Hand and foot are then ordinary overlapping bodies,
    // which the next thirty steps must push apart.
    world.engine().Destroy(arm.gameObject());
    world.Step(30);
    EXPECT_GT(apart(hand, foot), 0.95f) << "once apart, the parts collide again";
}

TEST_F(RigidbodyTest, DestroyingOneBodyOfAJointLeavesTheOtherFree) {
    Rigidbody& a = Crate({0, 5, 0});
    Rigidbody& b = Crate({1, 5, 0});
    auto& joint = b.gameObject().AddComponent<engine::CharacterJoint>();
    joint.SetConnectedBody(&a);
    world.Step();
    ASSERT_TRUE(joint.IsConnected());

    // The joint component sits on the other crate and outlives this one. It has to report itself
    // disconnected, and its crate must fall freely.
    world.engine().Destroy(a.gameObject());
    world.Step(20);
    EXPECT_FALSE(joint.IsConnected());
    EXPECT_LT(b.transform().Position().y, 5.0f);
}

} // namespace
} // namespace physics_test
