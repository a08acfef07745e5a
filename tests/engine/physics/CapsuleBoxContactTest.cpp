// Capsules against boxes: how a ragdoll's limbs meet the floor and the level's blocks.
#include "PhysicsTestWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {
namespace {

using engine::Rigidbody;

constexpr float kRadius = 0.1f;
// End to end, caps included.
constexpr float kLength = 1.0f;

struct LandingCase {
    const char* name;
    // The capsule's tilt about x from upright, in degrees, as it is dropped from 1 m up.
    float tilt;
    // What it falls on: a box whose top is at y = 0, of this size across x and z.
    Vec3 support;
    // Where its centre comes to rest.
    float restHeight;
};

class CapsuleOnBoxTest : public PhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(CapsuleOnBoxTest, ComesToRestOnTheBoxWithoutSinkingIn) {
    const LandingCase& rest = GetParam();
    Box("Support", {0, -0.5f, 0}, {rest.support.x, 1.0f, rest.support.z});
    engine::GameObject& limb = world.Create("Limb", {0, 1.0f, 0});
    limb.transform().SetRotation(engine::EulerDegrees({rest.tilt, 0, 0}));
    auto& shape = limb.AddComponent<engine::CapsuleCollider>();
    shape.SetRadius(kRadius);
    shape.SetHeight(kLength);
    auto& body = limb.AddComponent<Rigidbody>();
    body.SetAngularDrag(0.5f);

    world.Step(120);
    // Once down, it lies on the box's top, not in it.
    float lowest = 10.0f;
    for (int step = 0; step < 60; ++step) {
        world.Step();
        const engine::Transform& pose = limb.transform();
        const float reach = kLength / 2.0f - kRadius;
        const float lowerEnd =
            std::min(pose.TransformPoint({0, reach, 0}).y, pose.TransformPoint({0, -reach, 0}).y) -
            kRadius;
        lowest = std::min(lowest, lowerEnd);
    }
    EXPECT_NEAR(limb.transform().Position().y, rest.restHeight, 0.03f);
    EXPECT_GT(lowest, -0.02f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapsuleOnBoxTest,
                         ::testing::Values(
                             // Lying flat, it rests on both ends at once.
                             LandingCase{"LyingOnTheFloor", 90.0f, {10, 0, 10}, kRadius},
                             LandingCase{"StandingOnItsEnd", 0.0f, {10, 0, 10}, kLength / 2.0f},
                             // Across a narrow beam it touches only where its middle crosses the
                             // beam's top, away from both of its ends.
                             LandingCase{"BalancedAcrossABeam", 90.0f, {4, 0, 0.2f}, kRadius},
                             // Tilted, it lands on one end and falls over onto its side.
                             LandingCase{"TiltedFallsOntoItsSide", 30.0f, {10, 0, 10}, kRadius}),
                         [](const auto& param) { return std::string(param.param.name); });

// The box moves and the capsule lies still: the pair the other way round.
TEST_F(PhysicsTest, ACrateDroppedOnALyingPipeRestsOnIt) {
    engine::GameObject& pipe = world.Create("Pipe", {0, 0, 0});
    pipe.transform().SetRotation(engine::EulerDegrees({0, 0, 90}));
    auto& shape = pipe.AddComponent<engine::CapsuleCollider>();
    shape.SetRadius(0.2f);
    shape.SetHeight(4.0f);
    engine::GameObject& crate = Box("Crate", {0, 1.5f, 0}, {0.6f, 0.6f, 0.6f});
    auto& body = crate.AddComponent<Rigidbody>();
    body.SetAngularDrag(5.0f);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f);
}

} // namespace
} // namespace physics_test
