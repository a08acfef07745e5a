/*
 * Checks what rays hit and what they report. The first tests place boxes along the z axis and vary
 * one thing at a time: the layer mask, the length, triggers, disabled colliders, moving parents.
 * RayShapeTest then runs one check over a table of shapes, comparing distance, normal and point
 * with values worked out by hand. Scenes are stepped once before the first ray, so that physics
 * has taken in the objects.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <functional>
#include <optional>

namespace physics_test {
namespace {

using engine::kInfinity;
using engine::LayerBit;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, NearestHitGivesColliderPointNormalAndDistance) {
    // Made before the nearer box, so an answer that simply took the first collider made would be
    // wrong.
    Box("Far", {0, 0, 10});
    engine::GameObject& near = Box("Near", {0, 0, 5});
    world.Step();

    // The direction has a length of 2 on purpose. The distance must still come out in world units:
    // the near box's front is at 5 - 0.5 = 4.5, not at 2.25.
    const auto hit = physics().Raycast(Vec3(0.0f), {0, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &near);
    EXPECT_EQ(hit->collider, near.GetComponent<engine::Collider>());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, LayerMaskLeavesLayersOut) {
    Box("Near", {0, 0, 5}).SetLayer(8);
    Box("IgnoreRaycast", {0, 0, 7}).SetLayer(engine::kIgnoreRaycastLayer);
    Box("Far", {0, 0, 10});
    world.Step();

    // Without a mask the default layers apply. They include layer 8 but not the layer of the
    // second box.
    EXPECT_EQ(physics().Raycast(Vec3(0.0f), {0, 0, 1})->object->Name(), "Near");
    const engine::LayerMask notEight = engine::kDefaultRaycastLayers & ~LayerBit(8);
    EXPECT_EQ(physics().Raycast(Vec3(0.0f), {0, 0, 1}, kInfinity, notEight)->object->Name(), "Far");
    // A mask that names the ignored layer outright does find it: it is left out by default, not
    // for good.
    EXPECT_EQ(physics().Raycast(Vec3(0.0f), {0, 0, 1}, kInfinity, LayerBit(2))->object->Name(),
              "IgnoreRaycast");
    // Nothing is on layer 9, so all three boxes are passed over.
    EXPECT_FALSE(physics().Raycast(Vec3(0.0f), {0, 0, 1}, kInfinity, LayerBit(9)));
}

TEST_F(RaycastTest, TriggersAreHitLikeSolids) {
    Box("Trigger", {0, 0, 5}, Vec3(1.0f), true);
    Box("Wall", {0, 0, 10});
    world.Step();

    // The hits come back nearest first, and the trigger does not stop the ray from going on to the
    // wall.
    const auto all = physics().RaycastAll(Vec3(0.0f), {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->Name(), "Trigger");
    EXPECT_EQ(all[1].object->Name(), "Wall");
    EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(RaycastTest, LengthLimitsTheRay) {
    Box("Wall", {0, 0, 100});
    world.Step();

    // The wall's front is at 99.5: out of reach for a ray of 50 and just within reach for one of
    // 100. The last ray gives no length and is not cut short.
    EXPECT_FALSE(physics().Raycast(Vec3(0.0f), {0, 0, 1}, 50.0f));
    EXPECT_TRUE(physics().Raycast(Vec3(0.0f), {0, 0, 1}, 100.0f));
    EXPECT_NEAR(physics().Raycast(Vec3(0.0f), {0, 0, 1})->distance, 99.5f, 1e-2f);
}

// A ray without a direction, with a part that is not a number or without length must come back
// empty instead of reaching the physics query with values it cannot use.
TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    Box("Wall", {0, 0, 5});
    world.Step();

    const float nan = std::nanf("");
    EXPECT_FALSE(physics().Raycast(Vec3(0.0f), Vec3(0.0f)));
    EXPECT_FALSE(physics().Raycast(Vec3(0.0f), {0, 0, nan}));
    EXPECT_FALSE(physics().Raycast({nan, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(physics().Raycast(Vec3(0.0f), {0, 0, 1}, 0.0f));
    EXPECT_TRUE(physics().RaycastAll(Vec3(0.0f), Vec3(0.0f)).empty());
}

TEST_F(RaycastTest, DisabledAndInactiveCollidersAreNotHit) {
    engine::GameObject& disabled = Box("Disabled", {0, 0, 3});
    engine::GameObject& inactive = Box("Inactive", {0, 0, 5});
    Box("Wall", {0, 0, 10});
    // Two ways of being switched off: this one turns off the component alone, the next the whole
    // object. Both stand in front of the wall, so the ray must pass through each to reach it.
    disabled.GetComponent<engine::Collider>()->SetEnabled(false);
    inactive.SetActive(false);
    world.Step();

    EXPECT_EQ(physics().Raycast(Vec3(0.0f), {0, 0, 1})->object->Name(), "Wall");
}

TEST_F(RaycastTest, CollidersFollowTheirTransformAndRunTimeScale) {
    engine::GameObject& enemy = world.Create("Enemy", {0, 0, 10});
    engine::GameObject& zone = Box("HitZone", Vec3(0.0f));
    // With false the zone keeps its local position of zero, which puts it on the enemy at z = 10
    // and not at the origin where it was made.
    zone.transform().SetParent(&enemy.transform(), false);
    world.Step();
    // The zone is 1 wide at first and reaches only 0.5 to the side, so a ray at 1.5 misses it.
    const Vec3 beside(1.5f, 0.0f, 0.0f);
    EXPECT_FALSE(physics().Raycast(beside, {0, 0, 1}));

    // Widening the zone's scale at run time widens what the ray can hit.
    zone.transform().SetLocalScale({4.27f, 5.0f, 4.27f});
    world.Step();
    ASSERT_TRUE(physics().Raycast(beside, {0, 0, 1}));
    // Scaled by 4.27, the zone reaches 2.135 from its centre. That covers the ray at 1.5 and
    // brings the front nearer by the same amount.
    EXPECT_NEAR(physics().Raycast(beside, {0, 0, 1})->distance, 10.0f - 2.135f, 1e-2f);

    // Only the parent is moved; the zone has to follow it away from the old ray and into the new
    // one.
    enemy.transform().SetPosition({20, 0, 10});
    enemy.transform().SetRotation(engine::EulerDegrees({0, 90, 0}));
    world.Step();
    EXPECT_FALSE(physics().Raycast(beside, {0, 0, 1}));
    EXPECT_TRUE(physics().Raycast({20, 0, 0}, {0, 0, 1}));
}

TEST_F(RaycastTest, BodyCollidersAndControllersAreHitOnTheirObjectsLayer) {
    engine::GameObject& body = world.Create("Crate", {0, 0, 5});
    // Without this the crate would begin to fall during the step.
    body.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    body.AddComponent<engine::BoxCollider>();
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    // Sets the capsule beside the box, so that one body has two colliders that separate rays can
    // tell apart.
    capsule.SetCenter({3, 0, 0});
    engine::GameObject& player = world.Create("Player", {-3, 0, 5});
    player.AddComponent<engine::CharacterController>();
    // Set after the controller was added, so the controller has to take over a layer that changes
    // later.
    player.SetLayer(9);
    world.Step();

    EXPECT_EQ(physics().Raycast(Vec3(0.0f), {0, 0, 1})->collider,
              body.GetComponent<engine::BoxCollider>());
    EXPECT_EQ(physics().Raycast({3, 0, 0}, {0, 0, 1})->collider, &capsule);
    EXPECT_EQ(physics().Raycast({-3, 0, 0}, {0, 0, 1})->object, &player);
    // The same ray as before with the player's layer taken out. Nothing else stands at x = -3, so
    // it hits nothing.
    EXPECT_FALSE(physics().Raycast({-3, 0, 0}, {0, 0, 1}, kInfinity, ~LayerBit(9)));
}

// An empty distance means that the ray must miss; the normal is then not looked at.
struct ShapeCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    Vec3 origin;
    Vec3 direction;
    std::optional<float> distance;
    Vec3 normal;
};

class RayShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Every shape sits at (0, 0, 10); the capsules are 4 long with radius 1.
TEST_P(RayShapeTest, HitsTheSurfaceWhereItIs) {
    const ShapeCase& shape = GetParam();
    engine::GameObject& object = world.Create("Shape", {0, 0, 10});
    shape.add(object);
    world.Step();

    const auto hit = physics().Raycast(shape.origin, shape.direction);
    // Checks hits and misses alike. Past this line a hit also means that the case has a distance,
    // so it can be read below.
    ASSERT_EQ(hit.has_value(), shape.distance.has_value());
    if (hit) {
        EXPECT_NEAR(hit->distance, *shape.distance, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->normal, shape.normal), 0.0f, 1e-3f);
        // The point must agree with the distance: going that far from the origin along the
        // direction, brought to length 1, has to end on it.
        EXPECT_NEAR(glm::distance(hit->point,
                                  shape.origin + glm::normalize(shape.direction) * hit->distance),
                    0.0f, 1e-3f);
    }
}

// The height includes both round ends: 4 long with radius 1 leaves a straight part of 2 between
// them.
void AddCapsule(engine::GameObject& object, engine::CapsuleCollider::Direction axis) {
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(1.0f);
    capsule.SetHeight(4.0f);
    capsule.SetAxis(axis);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapeTest,
    ::testing::Values(ShapeCase{"SphereFront",
                                [](engine::GameObject& o) {
                                    // The front of the sphere is at 10 - 2 = 8.
                                    o.AddComponent<engine::SphereCollider>().SetRadius(2.0f);
                                },
                                Vec3(0.0f),
                                {0, 0, 1},
                                8.0f,
                                {0, 0, -1}},
                      ShapeCase{"SphereGrazedBeside",
                                [](engine::GameObject& o) {
                                    // The ray runs 0.1 outside the radius of 2, which a box drawn
                                    // round the sphere would not show at such a small margin if it
                                    // were loosely fitted.
                                    o.AddComponent<engine::SphereCollider>().SetRadius(2.0f);
                                },
                                {2.1f, 0, 0},
                                {0, 0, 1},
                                std::nullopt,
                                Vec3(0.0f)},
                      ShapeCase{"CapsuleSide",
                                [](engine::GameObject& o) {
                                    // At y = 0.5 the ray meets the straight part, which runs from
                                    // -1 to 1, so the surface is one radius before the centre: 10
                                    // - 1 = 9.
                                    AddCapsule(o, engine::CapsuleCollider::Direction::Y);
                                },
                                {0, 0.5f, 0},
                                {0, 0, 1},
                                9.0f,
                                {0, 0, -1}},
                      ShapeCase{"CapsuleCapFromAbove",
                                [](engine::GameObject& o) {
                                    // The top of the upper cap is at y = 2, half the full height,
                                    // and the ray comes down from 10. If the caps were added on
                                    // top of the height, the distance would be 7.
                                    AddCapsule(o, engine::CapsuleCollider::Direction::Y);
                                },
                                {0, 10, 10},
                                {0, -1, 0},
                                8.0f,
                                {0, 1, 0}},
                      ShapeCase{"CapsuleAlongX",
                                [](engine::GameObject& o) {
                                    // Lying along x, the near end is at x = -2, which is 8 from
                                    // the start at -10. A capsule left upright would be hit at 9.
                                    AddCapsule(o, engine::CapsuleCollider::Direction::X);
                                },
                                {-10, 0, 10},
                                {1, 0, 0},
                                8.0f,
                                {-1, 0, 0}},
                      ShapeCase{"TurnedBox",
                                [](engine::GameObject& o) {
                                    // Turned by 45 degrees, the box points an edge at the ray, at
                                    // z = 10 - sqrt(2). Its faces slope back one for one, so at x
                                    // = 0.3 the surface is 0.3 further away. Aiming at x = 0 would
                                    // meet the edge itself, where the normal could be that of
                                    // either face.
                                    o.transform().SetRotation(engine::EulerDegrees({0, 45, 0}));
                                    o.AddComponent<engine::BoxCollider>().SetSize(Vec3(2.0f));
                                },
                                {0.3f, 0, 0},
                                {0, 0, 1},
                                10.3f - std::sqrt(2.0f),
                                glm::normalize(Vec3(1, 0, -1))},
                      ShapeCase{"FromInsideABox",
                                [](engine::GameObject& o) {
                                    // The ray starts at the centre of the box, which spans z from
                                    // 8 to 12. Neither the box round it nor the far side on the
                                    // way out counts as a hit.
                                    o.AddComponent<engine::BoxCollider>().SetSize(Vec3(4.0f));
                                },
                                {0, 0, 10},
                                {0, 0, 1},
                                std::nullopt,
                                Vec3(0.0f)},
                      ShapeCase{"ScaledMeshTriangle",
                                [](engine::GameObject& o) {
                                    // The triangle is flat at the object's own z = 0, so scaling
                                    // widens it but leaves it at distance 10. By the right-hand
                                    // rule its corners face +z, away from the ray's start, yet the
                                    // normal expected points back at the ray.
                                    o.transform().SetLocalScale(Vec3(2.0f));
                                    o.AddComponent<engine::MeshCollider>().SetMesh(
                                        {{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2}});
                                },
                                {0, 0, 0},
                                {0, 0, 1},
                                10.0f,
                                {0, 0, -1}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace physics_test
