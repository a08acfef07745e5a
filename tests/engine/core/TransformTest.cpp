/*
 * Builds small transform hierarchies in a test world and checks the poses, paths and parents that
 * come out. Positions and directions are compared with a small tolerance, since they pass through
 * rotations. Besides ordinary parenting, the tests cover requests that must change nothing: a
 * parent cycle and values that are not usable numbers.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, ChildFollowsAMovedRotatedScaledParent) {
    testing_support::TestWorld world;
    engine::Transform& parent = world.Create("Parent", Vec3(10, 0, 0)).transform();
    engine::Transform& child = world.Create("Child").transform();
    // With false the child does not hold on to its world pose; its local position is set next.
    child.SetParent(&parent, false);
    child.SetLocalPosition(Vec3(0, 0, 1));
    parent.SetLocalRotation(engine::EulerDegrees(Vec3(0, 90, 0)));
    parent.SetLocalScale(Vec3(2.0f));
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), then
    // moved by the parent's (10, 0, 0).
    ExpectNear(child.Position(), Vec3(12, 0, 0));
    ExpectNear(child.Forward(), Vec3(1, 0, 0));
}

TEST(TransformTest, ReparentingKeepsTheWorldPose) {
    testing_support::TestWorld world;
    engine::Transform& camera = world.Create("Camera", Vec3(1, 2, 3)).transform();
    engine::Transform& body = world.Create("Body", Vec3(5, 0, 0)).transform();
    body.SetLocalRotation(engine::EulerDegrees(Vec3(0, 45, 0)));
    camera.SetParent(&body);
    ExpectNear(camera.Position(), Vec3(1, 2, 3));
    // Translate works along the world's axes: the body is turned by 45 degrees, yet its child
    // moves by 10 in z alone.
    body.Translate(Vec3(0, 0, 10));
    ExpectNear(camera.Position(), Vec3(1, 2, 13));
    camera.SetParent(nullptr);
    ExpectNear(camera.Position(), Vec3(1, 2, 13));
    EXPECT_EQ(camera.Parent(), nullptr);
}

TEST(TransformTest, FindsDescendantsByPathAndRefusesCycles) {
    testing_support::TestWorld world;
    engine::Transform& root = world.Create("Canvas").transform();
    engine::Transform& game = world.Create("Game").transform();
    engine::Transform& button = world.Create("ButtonShoot").transform();
    game.SetParent(&root);
    button.SetParent(&game);
    EXPECT_EQ(root.Find("Game/ButtonShoot"), &button);
    EXPECT_EQ(world.scene().FindByPath("Canvas/Game/ButtonShoot"), &button.gameObject());
    EXPECT_EQ(button.Path(), "Canvas/Game/ButtonShoot");
    // The button is a descendant of the root, so accepting this would close a loop; the root stays
    // without a parent.
    root.SetParent(&button);
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST(TransformTest, NonFiniteValuesAreIgnored) {
    testing_support::TestWorld world;
    engine::Transform& t = world.Create("A", Vec3(1, 2, 3)).transform();
    t.SetPosition(Vec3(std::nanf(""), 0, 0));
    // A quaternion of all zeros has no length and so describes no rotation.
    t.SetLocalRotation(engine::Quat(0, 0, 0, 0));
    ExpectNear(t.Position(), Vec3(1, 2, 3));
    ExpectNear(t.Forward(), engine::kForward);
}

} // namespace
