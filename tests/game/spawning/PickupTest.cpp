/*
 * Checks what happens when a body touches food, health or weapon pickups, and how their spawners
 * wait and restock. The fixture keeps the player's stickman far off; a test places its objects,
 * moves a body onto one and steps the world so that the contact is handled. Outcomes are read from
 * the static GameModel, the event log and the spawner's waiting state. Moving a body away again
 * matters as much as moving it in, since it could touch the next item too.
 */
#include "engine/core/Engine.h"
#include "game/enemies/ArenaFixture.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/spawning/FoodSpawner.h"
#include "game/spawning/HealthSpawner.h"
#include "game/spawning/WeaponPickup.h"
#include "game/spawning/WeaponSpawner.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using arena_tests::ArenaTest;
using engine::GameObject;
using engine::Vec3;
using game::GameModel;
using game::WeaponType;
using game_tests::EventLine;

// Still above the floor, which reaches 1000 units each way, but well beyond the 120 units within
// which food does not come back.
const Vec3 kFarAway{0.0f, 0.0f, -500.0f};

// A floor, the hint a special character is shown, and the player's stickman far from
// everything; the pickups are placed by each test.
class PickupTest : public ArenaTest {
protected:
    PickupTest() {
        GameModel::Reset();
        // The floor box is 1 high and centred at y = -0.5, so its top lies at y = 0, the height at
        // which the tests place their pickups.
        world.Build(nlohmann::json::parse(R"([
            {"name": "Floor", "layer": 12, "position": [0, -0.5, 0],
             "components": [{"type": "BoxCollider", "size": [2000, 1, 2000]}]},
            {"id": 1, "name": "Tip", "components": [{"type": "ZombieTip", "_visuals": {"ref": 2}}],
             "children": [{"id": 2, "name": "TipVisuals"}]}
        ])"));
        player = game::ObjectFactory::Spawn("Game/Stickman", kFarAway);
        world.Step();
    }

    // Puts the player's body on the spot; the next physics step reports the contact.
    void WalkPlayerTo(Vec3 position) {
        // The body's origin is kept 1.2 above the spot, as the floor is at the spot's own height.
        player->transform().SetPosition(position + Vec3(0.0f, 1.2f, 0.0f));
        world.Step(2);
    }

    // Builds the objects and returns the one named `name`, at any depth.
    GameObject& Place(const nlohmann::json& objects, std::string_view name) {
        world.Build(objects);
        // The step lets the new components start, so a spawner already has its pickup as a child
        // when the caller looks at it.
        world.Step();
        GameObject* object = world.Find(name);
        if (object == nullptr) {
            // A reference cannot be null, and the ASSERT macros need a function returning void, so
            // a missing object ends the test by an exception.
            throw std::runtime_error("no object " + std::string(name));
        }
        return *object;
    }

    GameObject* player = nullptr;
};

// Food gives f + a + 0.1 (at most 1) for a drawn a of 0.4 to 0.8, and a + f - 1 heals.
TEST_F(PickupTest, FoodFillsUpAndWhatGoesBeyondFullHeals) {
    struct Case {
        float food;
        float health;
        float minFood, maxFood;
        float minHealth, maxHealth;
    };
    // At 0.9 food the sum is 1.4 to 1.8 and is cut to 1, and 0.3 to 0.7 goes to health, giving 0.5
    // to 0.9. At 0.2 food the sum is 0.7 to 1.1, and a + f - 1 is at most 0, so health stays at
    // 0.5.
    const Case cases[] = {{0.9f, 0.2f, 1.0f, 1.0f, 0.5f, 0.9f},
                          {0.2f, 0.5f, 0.7f, 1.0f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        engine::Handle<GameObject> burger =
            game::ObjectFactory::SpawnFoodPickup(game::FoodType::Burger, {10, 0, 0});
        GameModel::SetFood(c.food);
        // Health is changed by an amount, so the difference brings it to the case's value whatever
        // the last case left.
        GameModel::AddHealth(c.health - GameModel::Health());
        world.log().Clear();
        world.Step();

        WalkPlayerTo({10, 0, 0});

        EXPECT_GE(GameModel::Food(), c.minFood - 1e-5f) << c.food;
        EXPECT_LE(GameModel::Food(), c.maxFood + 1e-5f) << c.food;
        EXPECT_GE(GameModel::Health(), c.minHealth - 1e-5f) << c.food;
        EXPECT_LE(GameModel::Health(), c.maxHealth + 1e-5f) << c.food;
        EXPECT_EQ(world.log().Count(EventLine("Pickup Food")), 1);
        EXPECT_FALSE(burger);
        // The player steps off so that the next case's burger does not appear on top of it.
        WalkPlayerTo(kFarAway);
    }
}

TEST_F(PickupTest, ASpecialCharacterGetsTheHintAndTheItemsStay) {
    // Team index 0 is what makes the player a special character here.
    GameModel::TeamIndex = 0;
    GameModel::SetFood(0.5f);
    GameObject& spawner = Place(nlohmann::json::parse(R"([
        {"name": "FoodPoint", "position": [10, 0, 0], "components": [{"type": "FoodSpawner"}]},
        {"name": "GunPoint", "position": [-10, 0, 0], "components": [{"type": "WeaponSpawner"}]}
    ])"),
                                "FoodPoint");
    GameObject& tip = world.Object("Tip").transform().Find("TipVisuals")->gameObject();
    ASSERT_EQ(spawner.transform().Children().size(), 1u);
    EXPECT_FALSE(tip.ActiveSelf());

    WalkPlayerTo({10, 0, 0});
    EXPECT_TRUE(tip.ActiveSelf());
    // Hidden again so that the second check can only pass if the weapon shows the hint by itself.
    tip.SetActive(false);
    WalkPlayerTo({-10, 0, 0});
    EXPECT_TRUE(tip.ActiveSelf());

    EXPECT_EQ(spawner.transform().Children().size(), 1u);
    EXPECT_EQ(world.Object("GunPoint").transform().Children().size(), 1u);
    EXPECT_EQ(GameModel::Food(), 0.5f);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
    // Touched all the same: both spawners wait for their next pickup.
    EXPECT_TRUE(world.Get<game::FoodSpawner>("FoodPoint").IsWaiting());
    EXPECT_TRUE(world.Get<game::WeaponSpawner>("GunPoint").IsWaiting());
}

TEST_F(PickupTest, AHealthPackTouchedByAnEnemyIsUsedUpWithoutHealingAndComesBack) {
    GameObject& pack = Place(nlohmann::json::parse(R"([
        {"id": 1, "name": "HealthPoint", "position": [10, 0, 0],
         "components": [{"type": "HealthSpawner", "_health": {"ref": 2}}],
         "children": [{"id": 2, "name": "HealthPack", "layer": 10,
                       "components": [{"type": "HealthPickup"},
                                      {"type": "SphereCollider", "isTrigger": true}]}]},
        {"name": "Intruder", "tag": "Enemy", "position": [-10, 1.2, 0],
         "components": [{"type": "CharacterController"}]}
    ])"),
                             "HealthPack");
    // Health has to be below full, or a pack that healed the player by mistake would go unnoticed.
    GameModel::AddHealth(-0.5f);
    auto& spawner = world.Get<game::HealthSpawner>("HealthPoint");

    world.Object("Intruder").transform().SetPosition({10, 1.2f, 0});
    world.Step(2);

    EXPECT_FALSE(pack.ActiveSelf());
    EXPECT_EQ(GameModel::Health(), 0.5f);
    ASSERT_TRUE(spawner.IsWaiting());
    const float wait = spawner.Countdown();
    // The shortest wait is 10 seconds, and a frame or so may already have been taken off it.
    EXPECT_GT(wait, 9.9f);

    // The intruder has to leave before the wait ends, or it would use up the pack again as soon as
    // it returned.
    world.Object("Intruder").transform().SetPosition({-10, 1.2f, 0});
    world.StepSeconds(wait + 0.1f);
    EXPECT_TRUE(pack.ActiveSelf());
    EXPECT_FALSE(spawner.IsWaiting());
}

TEST_F(PickupTest, FoodReappearsOnlyOnceThePlayerIsMoreThan120UnitsAway) {
    Place(nlohmann::json::parse(
              R"([{"name": "FoodPoint", "components": [{"type": "FoodSpawner"}]}])"),
          "FoodPoint");
    auto& spawner = world.Get<game::FoodSpawner>("FoodPoint");
    WalkPlayerTo({0, 0, 0});
    ASSERT_TRUE(spawner.IsWaiting());

    WalkPlayerTo({0, 0, 119});
    // Runs well past the end of the wait, so from here on only the distance of 119 keeps the food
    // away. At 121 a single step is then enough to bring it back.
    world.StepSeconds(spawner.Countdown() + 5.0f);
    EXPECT_TRUE(spawner.IsWaiting());
    EXPECT_EQ(world.Object("FoodPoint").transform().Children().size(), 0u);

    player->transform().SetPosition({0, 1.2f, 121});
    world.Step();
    EXPECT_FALSE(spawner.IsWaiting());
    EXPECT_EQ(world.Object("FoodPoint").transform().Children().size(), 1u);
}

TEST_F(PickupTest, WeaponSpawnersOfferRiflesAndMachineGunsOnly) {
    // Each pair is the weapon drawn and the one offered: none, both pistols and the sniper rifle
    // turn into an M16, the others stay as drawn.
    const std::pair<WeaponType, WeaponType> table[] = {
        {WeaponType::None, WeaponType::M16},
        {WeaponType::Pistol1, WeaponType::M16},
        {WeaponType::Pistol2, WeaponType::M16},
        {WeaponType::Sniper, WeaponType::M16},
        {WeaponType::MachineGun, WeaponType::MachineGun},
        {WeaponType::Shotgun, WeaponType::Shotgun},
        {WeaponType::Ak47, WeaponType::Ak47},
        {WeaponType::Uzi, WeaponType::Uzi},
        {WeaponType::M16, WeaponType::M16},
    };
    for (const auto& [drawn, offered] : table) {
        EXPECT_EQ(game::WeaponSpawner::OfferedWeapon(drawn), offered) << engine::EnumName(drawn);
    }
}

TEST_F(PickupTest, SpawnersStartingInOneFrameOfferTheSameWeaponUnderThemselves) {
    Place(nlohmann::json::parse(R"([
        {"name": "GunA", "position": [10, 0, 0], "components": [{"type": "WeaponSpawner"}]},
        {"name": "GunB", "position": [20, 0, 0], "components": [{"type": "WeaponSpawner"}]}
    ])"),
          "GunA");
    const auto* a = world.Object("GunA").GetComponentInChildren<game::WeaponPickup>();
    const auto* b = world.Object("GunB").GetComponentInChildren<game::WeaponPickup>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both spawners were built by one call and start in the same step. Comparing them with each
    // other keeps the test independent of which weapon was drawn.
    EXPECT_EQ(a->GetWeaponType(), b->GetWeaponType());
    EXPECT_EQ(a->transform().Position(), Vec3(10, 0, 0));
    EXPECT_EQ(world.log().Count("Game/WeaponPickups/SpawnPickup"), 2);
}

TEST_F(PickupTest, AShotgunPickupArmsThePlayerWithFortyShells) {
    game::ObjectFactory::SpawnWeaponPickup(WeaponType::Shotgun, {5, 0, 5});
    world.Step();

    WalkPlayerTo({5, 0, 5});

    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Shotgun);
    EXPECT_EQ(GameModel::Ammo, 40.0f);
    EXPECT_EQ(world.log().Count(EventLine("Pickup Weapon Shotgun")), 1);
    // The pickup object has to be gone once its weapon is taken.
    EXPECT_EQ(engine().FindObject("PickupShotgun"), nullptr);
}

TEST_F(PickupTest, WaitsAreWholeSecondsFromTenToFortyNine) {
    Place(nlohmann::json::parse(
              R"([{"name": "GunPoint", "components": [{"type": "WeaponSpawner"}]}])"),
          "GunPoint");
    auto& spawner = world.Get<game::WeaponSpawner>("GunPoint");
    std::set<float> waits;
    // StartEmpty() draws a new wait on each call, and no frame runs before it is read. With equal
    // odds each of the 40 values from 10 to 49 turns up about ten times in 400 draws, and the
    // chance of missing any is below 0.2 percent.
    for (int i = 0; i < 400; ++i) {
        spawner.StartEmpty();
        waits.insert(spawner.Countdown());
    }
    EXPECT_EQ(*waits.begin(), 10.0f);
    EXPECT_EQ(*waits.rbegin(), 49.0f);
    EXPECT_EQ(waits.size(), 40u);
}

} // namespace
