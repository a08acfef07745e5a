// The food rule in the real survival arena: a food spawner offers food again only while the
// player is more than 120 units away, so the arena must have room for that.

#include "engine/navigation/NavMeshAgent.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"
#include "game/spawning/FoodSpawner.h"
#include "support/GameWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec3;
using game::GameModel;

// Checks every food spawner under "Pickups" in three stages: the player can walk to it, can walk
// from it to a pickup out of its range, and finds food offered there again after the wait.
// Temporary walkers probe the navigation mesh for the walking checks, while the real player is
// simply placed at the points. The helpers exchange positions at foot level, and the 1.2 units up
// to an object's centre are added or removed only where an object is placed or read.
constexpr float kFoodRange = 120.0f;
// The longest countdown a spawner draws, and a little more.
constexpr float kLongestWait = 50.0f;

class SurvivalFoodTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        world.StartSurvival();
        ASSERT_TRUE(GameModel::Player);
    }

    std::vector<game::FoodSpawner*> FoodSpawners() {
        return world.Object("Pickups").GetComponentsInChildren<game::FoodSpawner>();
    }

    // Where a player goes in the arena: to its pickups.
    std::vector<Vec3> PlacesToBe() {
        std::vector<Vec3> places;
        for (const engine::Transform* pickup : world.Object("Pickups").transform().Children()) {
            places.push_back(pickup->Position());
        }
        return places;
    }

    // Starts from the given position, so with no pickups it returns its argument; the distance is
    // then 0 and the caller's range assertion fails.
    Vec3 FarthestPlaceFrom(Vec3 position) {
        Vec3 farthest = position;
        for (const Vec3& place : PlacesToBe()) {
            if (glm::distance(place, position) > glm::distance(farthest, position)) {
                farthest = place;
            }
        }
        return farthest;
    }

    // Whether a walker of the player's size gets from `from` to `to` over the navigation mesh.
    bool CanWalk(Vec3 from, Vec3 to) {
        // The start height matches baseOffset, so the feet begin at `from`. The stopping distance
        // of 0.5 lies inside the 1.5 units that count as arrival.
        world.Build({{{"name", "Walker"},
                      {"position", {from.x, from.y + 1.2f, from.z}},
                      {"components",
                       {{{"type", "NavMeshAgent"},
                         {"speed", 20},
                         {"acceleration", 100},
                         {"stoppingDistance", 0.5},
                         {"radius", 0.4},
                         {"height", 2.4},
                         {"baseOffset", 1.2}}}}}});
        GameObject* walker = world.Find("Walker");
        world.Step();
        auto* agent = walker->GetComponent<engine::NavMeshAgent>();
        agent->SetDestination(to);
        // Looks once per simulated second and stops early on arrival. At 20 units a second, twenty
        // seconds cover a route of at most 400 units.
        for (int second = 0; second < 20 && glm::distance(Feet(*walker), to) > 1.5f; ++second) {
            world.StepSeconds(1.0f);
        }
        const bool arrived = glm::distance(Feet(*walker), to) <= 1.5f;
        // The next call finds its walker by the same name, so this one must be gone first; the
        // extra frame lets the removal take effect.
        engine().Destroy(*walker);
        world.Step();
        return arrived;
    }

    static Vec3 Feet(const GameObject& walker) {
        return walker.transform().Position() - Vec3(0.0f, 1.2f, 0.0f);
    }

    void PutPlayerAt(Vec3 position) {
        GameModel::Player->transform().SetPosition(position + Vec3(0.0f, 1.2f, 0.0f));
        // The frames let the player take food lying at this point before the caller looks at the
        // spawner.
        world.Step(2);
    }
};

TEST_F(SurvivalFoodTest, EveryFoodSpawnerOffersFoodAgainWithinALife) {
    // Read once, before the player is moved, so each spawner is tested from the arena's start and
    // not from where the previous round ended.
    const Vec3 start = GameModel::Player->transform().Position() - Vec3(0.0f, 1.2f, 0.0f);
    const std::vector<game::FoodSpawner*> spawners = FoodSpawners();
    ASSERT_FALSE(spawners.empty());
    for (game::FoodSpawner* spawner : spawners) {
        const std::string name = spawner->gameObject().Name();
        const Vec3 food = spawner->transform().Position();
        EXPECT_TRUE(CanWalk(start, food)) << name << " cannot be reached";
        const Vec3 away = FarthestPlaceFrom(food);
        // An assertion, because the rest of the round means nothing if no pickup lies out of
        // range.
        ASSERT_GT(glm::distance(away, food), kFoodRange) << name << " is never out of range";
        EXPECT_TRUE(CanWalk(food, away)) << "from " << name;

        PutPlayerAt(food);
        ASSERT_TRUE(spawner->IsWaiting()) << name << ": the player took the food";
        // The player has to be away for the whole countdown, since food is not offered again while
        // the player is near.
        PutPlayerAt(away);
        world.StepSeconds(kLongestWait);

        EXPECT_FALSE(spawner->IsWaiting()) << name << " offers no food again";
        // Fills the food up, so the level left after a long wait does not carry over to the next
        // spawner.
        GameModel::SetFood(1.0f);
    }
}

} // namespace
