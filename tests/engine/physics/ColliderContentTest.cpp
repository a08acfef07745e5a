/*
 * Checks colliders that are described wrongly and colliders that come from content files. Each
 * faulty case puts one bad collider on an object; the world must then hold a single content error
 * that names the object, and a ray through its place must hit nothing. The other tests mend a bad
 * size while the world runs, and load an object from JSON and look at the colliders and body it
 * gets.
 */
#include "PhysicsTestWorld.h"
#include "engine/content/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

#include <functional>

namespace physics_test {
namespace {

// The name becomes part of the test's name, so it may hold only letters and digits. The complaint
// is a part of the expected message, not the whole of it.
struct BadColliderCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    const char* complaint;
};

class BadColliderTest : public PhysicsTest,
                        public ::testing::WithParamInterface<BadColliderCase> {};

TEST_P(BadColliderTest, IsReportedOnceAndLeftOutOfTheWorld) {
    engine::GameObject& object = world.Create("Level", {0, 0, 5});
    GetParam().add(object);
    // More than one step, so that an error reported anew in each step would push the count above
    // 1.
    world.Step(3);

    EXPECT_EQ(world.engine().ContentErrorCount(), 1);
    ASSERT_FALSE(world.log().Lines().empty());
    EXPECT_NE(world.log().Lines().back().find(GetParam().complaint), std::string::npos)
        << world.log().Lines().back();
    EXPECT_NE(world.log().Lines().back().find("\"Level\""), std::string::npos);
    // The object is at z = 5, straight ahead of this ray, so a collider that had been let in would
    // be hit.
    EXPECT_FALSE(physics().Raycast(Vec3(0.0f), {0, 0, 1}));
    EXPECT_TRUE(engine::IsFinite(object.transform().Position()));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BadColliderTest,
    ::testing::Values(
        BadColliderCase{"FlatBox",
                        [](engine::GameObject& o) {
                            o.AddComponent<engine::BoxCollider>().SetSize({0, 1, 1});
                        },
                        "size must be positive"},
        BadColliderCase{"NegativeSphere",
                        [](engine::GameObject& o) {
                            o.AddComponent<engine::SphereCollider>().SetRadius(-1.0f);
                        },
                        "radius must be positive"},
        BadColliderCase{"ZeroHeightCapsule",
                        [](engine::GameObject& o) {
                            o.AddComponent<engine::CapsuleCollider>().SetHeight(0.0f);
                        },
                        "height must be positive"},
        BadColliderCase{"CapsuleOnNoAxis",
                        [](engine::GameObject& o) {
                            // The three axes are 0, 1 and 2, so 3 is the first value past the end.
                            o.AddComponent<engine::CapsuleCollider>().SetDirectionIndex(3);
                        },
                        "direction must be 0, 1 or 2"},
        BadColliderCase{"ZeroRadiusController",
                        [](engine::GameObject& o) {
                            o.AddComponent<engine::CharacterController>().SetRadius(0.0f);
                        },
                        "radius must be positive"},
        BadColliderCase{"MeshIndexOutside",
                        [](engine::GameObject& o) {
                            auto& mesh = o.AddComponent<engine::MeshCollider>();
                            mesh.SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
                            // Three vertices allow the indices 0 to 2; the 3 points just past
                            // them.
                            mesh.SetIndices({0, 1, 3});
                        },
                        "outside the 3 vertices"},
        BadColliderCase{"MeshTrigger",
                        [](engine::GameObject& o) {
                            auto& mesh = o.AddComponent<engine::MeshCollider>();
                            // The triangle itself is sound, so the trigger flag is the only thing
                            // to complain about.
                            mesh.SetMesh({{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2}});
                            mesh.SetTrigger(true);
                        },
                        "cannot be a trigger"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PhysicsTest, FixingASizeAtRunTimeBringsTheColliderIn) {
    auto& box = world.Create("Crate", {0, 0, 5}).AddComponent<engine::BoxCollider>();
    box.SetSize(Vec3(0.0f));
    world.Step();
    // Makes sure that the box is really left out first; otherwise the last check would pass
    // without the new size having done anything.
    ASSERT_FALSE(physics().Raycast(Vec3(0.0f), {0, 0, 1}));

    box.SetSize(Vec3(1.0f));
    // There is no step between the new size and this ray: the change must show in the very next
    // query.
    EXPECT_TRUE(physics().Raycast(Vec3(0.0f), {0, 0, 1}));
}

TEST_F(PhysicsTest, ContentFieldsBuildCollidersAndBodies) {
    testing_support::TempDir assets;
    // The capsule stands from y = 0 to 2, while the box is a flat trigger round its foot, reaching
    // only 0.1 up. That lets a ray's height choose which of them it meets. Being kinematic, the
    // barrel stays put during the step.
    assets.Write("Resources/Props/Barrel.json", R"({"object": {
        "name": "Barrel", "layer": 6,
        "components": [
          {"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.4, "height": 2,
           "direction": 1, "isTrigger": false},
          {"type": "BoxCollider", "center": [0, 0, 0], "size": [3, 0.2, 3], "isTrigger": true},
          {"type": "Rigidbody", "mass": 5, "drag": 0.5, "angularDrag": 0.1,
           "useGravity": false, "isKinematic": true}
        ]}})");
    // The assets folder is handed over when a world is built, so the fixture's own world cannot be
    // used.
    testing_support::TestWorld content(WithPhysics(assets.Path()));
    engine::GameObject* barrel =
        content.engine().GetSubsystem<engine::Resources>().Instantiate("Props/Barrel", {0, 0, 10});
    ASSERT_NE(barrel, nullptr);
    content.Step();

    EXPECT_EQ(content.engine().ContentErrorCount(), 0);
    auto& physics = content.engine().GetSubsystem<engine::Physics>();
    // At y = 1 the ray passes above the flat box and meets the capsule alone, at 10 - 0.4 = 9.6.
    const auto hits = physics.RaycastAll({0, 1, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 9.6f, 1e-2f);
    EXPECT_EQ(hits[0].collider->AttachedRigidbody(), barrel->GetComponent<engine::Rigidbody>());
    // Only layer 6 is let through, so a hit shows that the object's layer from the file reached
    // its colliders.
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, engine::kInfinity, engine::LayerBit(6)));
    EXPECT_EQ(barrel->GetComponent<engine::Rigidbody>()->Mass(), 5.0f);
}

} // namespace
} // namespace physics_test
