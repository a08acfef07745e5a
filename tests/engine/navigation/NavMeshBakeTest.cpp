/*
 * Builds small worlds of box colliders and checks which parts of them become walkable. Most of the
 * fixture tests call Bake() by hand and then query the mesh; one asks the static-geometry filter
 * directly and bakes nothing. The later tests write a JSON scene into a temporary folder, load it
 * and step the world without calling Bake() themselves, then look at the mesh, the agents and the
 * number of content errors.
 */
#include "NavigationTestWorld.h"
#include "engine/content/Resources.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/StaticGeometry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace navigation_test {
namespace {

TEST_F(NavigationTest, MeshCoversTheFloorButNotObstaclesOrTheirTops) {
    Block("Crate", {0, 1, 0}, {4, 2, 4});
    ASSERT_TRUE(navigation().Bake());

    // Open floor: the fixture's floor reaches 15 each way from the origin and the crate only 2.
    EXPECT_TRUE(navigation().SamplePosition({10, 0, 10}, 0.5f));
    // Inside the crate, and on its top, which nobody can reach.
    EXPECT_FALSE(navigation().SamplePosition({0, 0, 0}, 0.5f));
    // The crate's top is at y = 2, wide enough to stand on, so only its being out of reach keeps
    // it off the mesh.
    EXPECT_FALSE(navigation().SamplePosition({0, 2, 0}, 0.5f));
    // The floor stops about one agent radius short of the crate's side.
    EXPECT_FALSE(navigation().SamplePosition({2.1f, 0, 0}, 0.15f));
    // The crate's side is at x = 2 and the fixture's agent radius is 0.4, so walkable floor begins
    // near x = 2.4. A search of 0.15 round 2.1 ends at 2.25, short of the floor, while 3.0 is well
    // onto it. A wider search would find floor from both points and prove nothing.
    EXPECT_TRUE(navigation().SamplePosition({3.0f, 0, 0}, 0.15f));
}

TEST_F(NavigationTest, AWalkConnectsPointsAroundAWallButNotAcrossAGap) {
    // A wall across most of the floor, and an island beyond a gap off its east edge.
    Block("Wall", {-3, 1, 0}, {24, 2, 1});
    // The wall covers x from -15 to 9, which leaves the floor open from 9 to 15. The island covers
    // x from 20 to 30 with its top level with the floor, so it is the gap of 5 that parts them and
    // not a difference in height.
    Block("Island", {25, -0.5f, 0}, {10, 1, 10});
    ASSERT_TRUE(navigation().Bake());
    // The assertion above has to come first: it leaves the test when nothing was baked, before the
    // mesh pointer is dereferenced.
    const engine::NavMesh& mesh = *navigation().Mesh();
    const Vec3 reach(1.0f, 2.0f, 1.0f);
    // Both points are at x = -10, on either side of the wall, so the walk has to go east past x =
    // 9 and come back.
    EXPECT_TRUE(mesh.Connects({-10, 0, -8}, {-10, 0, 8}, reach)) << "round the wall's end";
    EXPECT_FALSE(mesh.Connects({0, 0, -8}, {25, 0, 0}, reach)) << "over the gap";
    // The floor ends at z = 15 and the reach is 1, so no part of the mesh can stand in for the end
    // point at z = 100.
    EXPECT_FALSE(mesh.Connects({0, 0, -8}, {0, 0, 100}, reach)) << "nowhere near the mesh";
}

// Gives each object one reason to be baked or left out and puts the question to
// IsStaticLevelGeometry(), so a failure points at a single rule rather than at a hole somewhere in
// a mesh.
TEST_F(NavigationTest, OnlyStillSolidCollidersAreBaked) {
    const auto& physics = world.engine().GetSubsystem<engine::Physics>();
    // Finds whichever kind of collider the object has. The result is dereferenced below, so each
    // object asked about must have one.
    const auto colliderOf = [](engine::GameObject& object) {
        return object.GetComponent<engine::Collider>();
    };
    engine::GameObject& wall = Block("Wall", {5, 1, 0}, Vec3(1.0f));
    engine::GameObject& zone = Block("Zone", {-5, 1, 0}, Vec3(2.0f));
    // Being a trigger is all that rules this box out; it has no body and no mark.
    zone.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    engine::GameObject& crate = Block("Crate", {0, 1, 5}, Vec3(1.0f));
    crate.AddComponent<engine::Rigidbody>();
    engine::GameObject& door = Block("Door", {0, 1, -5}, Vec3(1.0f));
    door.AddComponent<engine::Rigidbody>().SetKinematic(true);
    // The mark brings the door in although it has a rigid body. The crate has a body and no mark,
    // and stays out.
    colliderOf(door)->SetNavigationStatic(true);
    engine::GameObject& gate = Block("Gate", {2, 1, -5}, Vec3(1.0f));
    // Without this mark the gate would be a plain box like the wall, so the mark alone must keep
    // it out.
    colliderOf(gate)->SetNavigationStatic(false);
    engine::NavMeshAgent& agent = Agent({-8, 0, -8});
    engine::GameObject& hitZone = Block("HitZone", {-8, 1, -8}, Vec3(1.0f));
    // The box is as plain as the wall's. What rules it out is its parent, which carries an agent
    // and would otherwise have a hole baked under its own feet.
    hitZone.transform().SetParent(&agent.transform(), true);
    engine::GameObject& player = world.Create("Player", {8, 1, 8});
    // No box is added here: the controller itself is the collider that the lambda finds.
    player.AddComponent<engine::CharacterController>();

    const auto baked = [&](engine::GameObject& object) {
        return engine::IsStaticLevelGeometry(physics, *colliderOf(object));
    };
    EXPECT_TRUE(baked(wall));
    EXPECT_TRUE(baked(door));
    EXPECT_FALSE(baked(zone));
    EXPECT_FALSE(baked(crate));
    EXPECT_FALSE(baked(gate));
    EXPECT_FALSE(baked(hitZone));
    EXPECT_FALSE(baked(player));
}

// Covers the whole path from scene text to a walking agent: settings are read, the ground is
// baked, and the guard is put on the mesh and can be sent somewhere.
TEST(NavigationSceneTest, LoadingAScenePlacesItsAgentsOnItsMesh) {
    testing_support::TempDir assets;
    assets.Write("Scenes/Yard.json", R"({
        "settings": {"navigation": {"agentRadius": 0.4, "agentHeight": 1.8, "agentClimb": 0.3,
                                    "agentSlope": 40}},
        "objects": [
          {"name": "Ground", "position": [0, -0.5, 0],
           "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
          {"name": "Guard", "position": [3, 0, 3],
           "components": [{"type": "NavMeshAgent", "speed": 5, "acceleration": 20,
                           "angularSpeed": 360, "stoppingDistance": 0.5, "radius": 0.4,
                           "height": 1.8}]}
        ]})");
    testing_support::TestWorld world(WithNavigation(assets.Path()));
    ASSERT_TRUE(world.engine().scenes().LoadSceneNow("Yard"));
    world.Step();

    auto& navigation = world.engine().GetSubsystem<engine::Navigation>();
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
    ASSERT_TRUE(navigation.HasNavMesh());
    // Shows that the scene's own number reached the settings the mesh was baked with.
    EXPECT_FLOAT_EQ(navigation.Settings().agentClimb, 0.3f);
    auto* guard = world.engine().FindObject("Guard")->GetComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(guard->IsOnNavMesh());
    EXPECT_EQ(guard->Speed(), 5.0f);
    ASSERT_TRUE(guard->SetDestination({-3, 0, -3}));
    world.StepSeconds(3.0f);
    // The walk from (3, 3) to (-3, -3) is about 8.5 long. At speed 5 it takes under 2 seconds even
    // with the time to speed up, so after 3 seconds the guard has halted at its stopping distance
    // of 0.5.
    EXPECT_NEAR(guard->RemainingDistance(), 0.5f, 0.2f);
}

// The scene has two bad settings and no collider to stand on. An agent in it must stay harmlessly
// where it is.
TEST(NavigationSceneTest, BadSettingsAndMissingGroundAreContentErrors) {
    testing_support::TempDir assets;
    assets.Write("Scenes/Void.json", R"({
        "settings": {"navigation": {"agentRadius": -1, "agentSpeed": 3}},
        "objects": [{"name": "Lost", "components": [{"type": "NavMeshAgent"}]}]})");
    testing_support::TestWorld world(WithNavigation(assets.Path()));
    ASSERT_TRUE(world.engine().scenes().LoadSceneNow("Void"));
    world.StepSeconds(0.5f);

    // Two of the three errors are the settings checked below. The world has run for several steps
    // by now, so the count also shows that no error is repeated with each step.
    EXPECT_EQ(world.engine().ContentErrorCount(), 3);
    EXPECT_TRUE(world.log().Contains(
        "Content error: Scene \"Void\": navigation setting \"agentRadius\" is out of range: -1"));
    EXPECT_TRUE(world.log().Contains(
        "Content error: Scene \"Void\": unknown navigation setting \"agentSpeed\""));
    EXPECT_FALSE(world.engine().GetSubsystem<engine::Navigation>().HasNavMesh());
    auto* lost = world.engine().FindObject("Lost")->GetComponent<engine::NavMeshAgent>();
    // With no mesh the agent refuses a destination and nothing moves it: the scene gives it no
    // position, so it is still at the origin.
    EXPECT_FALSE(lost->IsOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({1, 0, 1}));
    EXPECT_EQ(lost->transform().Position(), Vec3(0.0f));
}

// Settings and geometry that Recast cannot take: each bakes nothing with a content error,
// never a crash inside the rasteriser.
TEST(NavigationSceneTest, SettingsBeyondWhatRecastHoldsAreContentErrors) {
    // The first two fields are pieces of JSON pasted into the scene below: a whole settings
    // object, then a single field without braces. The last is a part of the message expected.
    struct Case {
        const char* navigation;
        const char* box;
        const char* problem;
    };
    // The second box is long but only 1 deep, which leaves no room for a radius of 5.4. In the
    // third, 200 / 0.001 gives 200,000 cells along each side, 40 billion in all. In the fifth, the
    // radius alone spans 100 / 0.1 = 1000 cells.
    const Case cases[] = {
        // A box narrower than one cell of the agent's radius: a grid of no cells.
        {R"({"agentRadius": 5.4})", R"("size": [1, 1, 1])", "no surface is wide and flat"},
        {R"({"agentRadius": 5.4})", R"("size": [20, 1, 1])", "no surface is wide and flat"},
        {R"({"cellSize": 0.001})", R"("size": [200, 1, 200])", "too large to sample"},
        {R"({"agentHeight": 1e8})", R"("size": [20, 1, 20])", "\"agentHeight\" or"},
        {R"({"agentRadius": 100, "cellSize": 0.1})", R"("size": [20, 1, 20])",
         "\"agentRadius\" is more than"},
        {R"({})", R"("size": [1e30, 1, 1e30])", "too large to sample"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.navigation);
        // A fresh folder and world for each case, so the error count starts from zero every time.
        testing_support::TempDir assets;
        // The leading std::string is needed: the case's fields are plain character pointers, and
        // two of those cannot be joined with +.
        assets.Write("Scenes/Yard.json", std::string(R"({"settings": {"navigation": )") +
                                             c.navigation + R"(}, "objects": [{"name": "Box",
            "components": [{"type": "BoxCollider", )" +
                                             c.box + "}]}]}");
        testing_support::TestWorld world(WithNavigation(assets.Path()));
        ASSERT_TRUE(world.engine().scenes().LoadSceneNow("Yard"));
        world.Step();
        EXPECT_FALSE(world.engine().GetSubsystem<engine::Navigation>().HasNavMesh());
        // Asserted rather than expected, because the next check reads the log's last line and an
        // empty log has none.
        ASSERT_EQ(world.engine().ContentErrorCount(), 1);
        EXPECT_NE(world.log().Lines().back().find(c.problem), std::string::npos)
            << world.log().Lines().back();
    }
}

// The stage is wide and flat enough to walk on. Only the missing navigation settings keep it from
// being baked, and that is no error.
TEST(NavigationSceneTest, ScenesWithoutNavigationBakeNothingAndSayNothing) {
    testing_support::TempDir assets;
    assets.Write("Scenes/Menu.json", R"({"objects": [{"name": "Stage", "components": [
        {"type": "BoxCollider", "size": [10, 1, 10]}]}]})");
    testing_support::TestWorld world(WithNavigation(assets.Path()));
    ASSERT_TRUE(world.engine().scenes().LoadSceneNow("Menu"));
    world.Step();

    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
    EXPECT_FALSE(world.engine().GetSubsystem<engine::Navigation>().HasNavMesh());
}

} // namespace
} // namespace navigation_test
