/*
 * Bakes a navigation mesh in a test world, sets agents walking on it and checks where they end up.
 * The usual order is to place blocks and agents, bake, give a destination and step the world,
 * though agents may also join after the bake. Destinations are answered with true or false, so a
 * refusal is tested as well as a walk. Other tests interrupt a walk: by a new bake, by disabling,
 * stopping or pausing, by moving the agent, or by destroying it.
 */
#include "NavigationTestWorld.h"

#include <cmath>

namespace navigation_test {
namespace {

// Drops the height, so that distances are measured over the ground alone.
Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

TEST_F(NavigationTest, AgentWalksRoundAWallToItsDestinationAndStops) {
    // A wall across the middle, from x = -6 to 6.
    Block("Wall", {0, 1, 0}, {12, 2, 1});
    engine::NavMeshAgent& agent = Agent({0, 0, -8});
    BakeAndSettle();
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));

    float widest = 0.0f;
    // These 600 frames leave time for the detour and for coming to rest.
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        const Vec3 at = agent.transform().Position();
        widest = std::max(widest, std::abs(at.x));
        // The wall is 1 deep and 12 wide about the origin, so its inside is |z| < 0.5 and |x| < 6.
        ASSERT_FALSE(std::abs(at.z) < 0.5f && std::abs(at.x) < 6.0f) << "walked through the wall";
    }
    // The straight line runs along x = 0, so a widest x beyond 6 shows that the agent went round
    // an end of the wall.
    EXPECT_GT(widest, 6.0f);
    EXPECT_LT(glm::distance(Flat(agent.transform().Position()), Vec3(0, 0, 8)), 0.2f);
    EXPECT_LT(agent.RemainingDistance(), 0.2f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);

    const Vec3 arrived = agent.transform().Position();
    // One more second shows that the agent rests there and does not drift.
    world.StepSeconds(1.0f);
    EXPECT_LT(glm::distance(agent.transform().Position(), arrived), 0.01f);
}

TEST_F(NavigationTest, AgentStopsAtItsStoppingDistanceAndFacesItsWay) {
    engine::NavMeshAgent& agent = Agent({-8, 0, 0});
    agent.SetStoppingDistance(3.0f);
    BakeAndSettle();
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    world.StepSeconds(1.0f);
    EXPECT_GT(glm::dot(agent.transform().Forward(), Vec3(1, 0, 0)), 0.95f);

    world.StepSeconds(8.0f);
    const float x = agent.transform().Position().x;
    // Stopping 3 short of x = 8 means about x = 5; the bounds leave room for braking a little past
    // that point.
    EXPECT_GT(x, 4.0f);
    EXPECT_LT(x, 5.2f);
}

TEST_F(NavigationTest, AgentOffTheMeshReportsItAndStaysPut) {
    engine::NavMeshAgent& agent = Agent({100, 0, 100});
    BakeAndSettle();
    world.StepSeconds(1.0f);

    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    world.StepSeconds(1.0f);
    // The comparison is exact, since an agent off the mesh must not have its transform touched.
    EXPECT_EQ(agent.transform().Position(), Vec3(100, 0, 100));
    EXPECT_EQ(agent.Velocity(), Vec3(0.0f));
}

TEST_F(NavigationTest, DestinationOffTheMeshIsRefusedAndTheAgentStands) {
    engine::NavMeshAgent& agent = Agent({0, 0, 0});
    BakeAndSettle();
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    world.StepSeconds(0.5f);

    EXPECT_FALSE(agent.SetDestination({60, 0, 0}));
    // The refused request also drops the earlier destination at (5, 0, 0).
    EXPECT_FALSE(agent.Destination());
    // The agent was already walking, so it gets half a second to come to rest before its position
    // is taken.
    world.StepSeconds(0.5f);
    const Vec3 standing = agent.transform().Position();
    world.StepSeconds(1.0f);
    EXPECT_LT(glm::distance(agent.transform().Position(), standing), 0.01f);
    EXPECT_TRUE(engine::IsFinite(standing));
}

TEST_F(NavigationTest, ADestinationAskedForAgainAfterARebakeLiesOnTheNewMesh) {
    engine::NavMeshAgent& agent = Agent({-8, 0, 0});
    BakeAndSettle();
    const Vec3 target(5, 0, 0);
    ASSERT_TRUE(agent.SetDestination(target));
    // The destination read back is a point on the mesh, which may differ slightly from the one
    // asked for.
    ASSERT_LT(glm::distance(*agent.Destination(), target), 0.1f);

    // A tower on the spot, too tall for its top to count as near it.
    Block("Tower", {5, 5, 0}, {3, 10, 3});
    BakeAndSettle();
    ASSERT_TRUE(agent.SetDestination(target));
    // The tower covers x from 3.5 to 6.5 and z from -1.5 to 1.5, so ground outside it is at least
    // 1.5 from the target.
    EXPECT_GT(glm::distance(*agent.Destination(), target), 1.5f);
}

// A far target keeps its path through small moves, but they add up: the agent still ends
// where the target went.
TEST_F(NavigationTest, AnAgentChasingATargetThatCreepsAwayEndsWhereItWent) {
    engine::NavMeshAgent& agent = Agent({-12, 0, 0});
    BakeAndSettle();
    Vec3 target(12, 0, -6);
    for (int frame = 0; frame < 600; ++frame) {
        if (frame < 300) {
            // Over 300 frames the steps of 0.02 add up to 6, taking the target from z = -6 to 0.
            // An agent that kept its first path would end far from it.
            target.z += 0.02f;
        }
        ASSERT_TRUE(agent.SetDestination(target));
        world.Step();
    }
    EXPECT_LT(glm::distance(Flat(agent.transform().Position()), Flat(target)), 0.3f);
}

TEST_F(NavigationTest, DisabledStoppedOrPausedAgentsDoNotMove) {
    engine::NavMeshAgent& agent = Agent({-8, 0, 0});
    BakeAndSettle();
    agent.SetDestination({8, 0, 0});
    world.StepSeconds(0.5f);

    const auto holdsStill = [&](float seconds) {
        const Vec3 before = agent.transform().Position();
        world.StepSeconds(seconds);
        return glm::distance(agent.transform().Position(), before) < 0.01f;
    };
    agent.SetEnabled(false);
    // Disabling takes the agent off the mesh at once, while enabling it again needs a step before
    // it is back on.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_TRUE(holdsStill(1.0f));

    agent.SetEnabled(true);
    world.Step();
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    world.StepSeconds(0.5f);
    agent.Stop();
    // A stopped agent may still be slowing down, so this time passes before it is measured.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(holdsStill(1.0f));

    agent.Resume();
    world.engine().time().SetTimeScale(0.0f);
    EXPECT_TRUE(holdsStill(1.0f));
    world.engine().time().SetTimeScale(1.0f);
    // No destination is given after Resume, so the walk continues with the one from before the
    // stop.
    EXPECT_FALSE(holdsStill(0.5f));
}

TEST_F(NavigationTest, AgentsJoinAndLeaveTheCrowdAtRunTime) {
    BakeAndSettle();
    // More agents than the crowd first makes room for.
    std::vector<engine::NavMeshAgent*> agents;
    // The agents stand 2.5 apart in 8 rows of 10, from x = -12 to 10.5 and from z = -12 to 5.5.
    for (int i = 0; i < 80; ++i) {
        agents.push_back(&Agent({-12.0f + static_cast<float>(i % 10) * 2.5f, 0,
                                 -12.0f + static_cast<float>(i / 10) * 2.5f}));
    }
    world.Step();
    for (engine::NavMeshAgent* agent : agents) {
        EXPECT_TRUE(agent->IsOnNavMesh());
        // All are sent to one point, so they are walking when they are destroyed.
        agent->SetDestination({0, 0, 0});
    }
    world.StepSeconds(0.5f);
    for (engine::NavMeshAgent* agent : agents) {
        world.engine().Destroy(agent->gameObject());
    }
    world.Step();

    // This agent joins after the 80 have left and must still be able to walk.
    engine::NavMeshAgent& late = Agent({5, 0, 5}, "Late");
    world.Step();
    ASSERT_TRUE(late.IsOnNavMesh());
    ASSERT_TRUE(late.SetDestination({-5, 0, 5}));
    world.StepSeconds(4.0f);
    EXPECT_LT(glm::distance(Flat(late.transform().Position()), Vec3(-5, 0, 5)), 0.2f);
}

TEST_F(NavigationTest, AgentMovedByCodeCarriesOnFromWhereItWasPut) {
    engine::NavMeshAgent& agent = Agent({-8, 0, -8});
    BakeAndSettle();
    agent.SetDestination({8, 0, 8});
    world.StepSeconds(0.5f);

    // The destination is not given again: the agent has to find its way to (8, 0, 8) from the new
    // place.
    agent.transform().SetPosition({8, 0, -8});
    world.StepSeconds(5.0f);
    EXPECT_LT(glm::distance(Flat(agent.transform().Position()), Vec3(8, 0, 8)), 0.2f);
}

// An agent that stands where a finished walk ended sets off for its next destination like any
// other: the agent that walked, one told to stop where it stands (as a stickman that goes idle),
// and a new agent that took the walker's place in the crowd.
TEST_F(NavigationTest, AnAgentAtTheEndOfAFinishedWalkSetsOffForItsNextDestination) {
    enum class Then { WalkOn, StopWhereItStands, MakeWayForANewAgent };
    for (const Then then : {Then::WalkOn, Then::StopWhereItStands, Then::MakeWayForANewAgent}) {
        engine::NavMeshAgent* agent = &Agent({-8, 0, 0}, "Walker");
        BakeAndSettle();
        ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
        world.StepSeconds(4.0f);
        ASSERT_LT(agent->RemainingDistance(), 0.2f);
        if (then == Then::StopWhereItStands) {
            // Asking for the spot it stands on makes a walk of no length, which must not hold up
            // the next one.
            agent->SetDestination(agent->transform().Position());
            world.StepSeconds(0.5f);
        }
        if (then == Then::MakeWayForANewAgent) {
            world.engine().Destroy(agent->gameObject());
            // The step lets the walker leave the crowd before the successor joins; the step after
            // that puts the successor on the mesh.
            world.Step();
            agent = &Agent(Vec3(0.0f), "Successor");
            world.Step();
        }

        ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
        world.StepSeconds(4.0f);

        EXPECT_LT(glm::distance(Flat(agent->transform().Position()), Vec3(8, 0, 0)), 0.2f)
            << "case " << static_cast<int>(then);
        // The passes share one world, so each clears its agent away and the next walker starts
        // alone.
        world.engine().Destroy(agent->gameObject());
        world.Step();
    }
}

} // namespace
} // namespace navigation_test
