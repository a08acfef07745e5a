/*
 * Checks what the object factory's spawn operations put into the scene and into the log. One table
 * of cases serves both ends: the fixture turns each row's path into a template file on disk before
 * the world is built, and the first test then calls each row's spawner and compares the object's
 * name, position, rotation and log lines with the same row. An operation is therefore covered by
 * adding a row, with no file to write by hand. The other tests use a path that has no template,
 * and load a level scene beside the running one.
 */
#include "game/model/ObjectFactory.h"

#include "ModelFixture.h"
#include "engine/core/Engine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using game::ObjectFactory;

// The three components differ, so a position with swapped or dropped axes fails the comparison.
const Vec3 kAt{1.0f, 2.0f, 3.0f};
// A quarter turn differs from both the identity and the 45 degrees in the templates, so the test
// can tell which of the three rotations an object ended up with.
const Quat kTurned = engine::AngleAxis(90.0f, engine::kUp);

// One spawn call and its expected result. The path does triple duty: it is the template to write,
// the name the object must carry and the line the log must hold.
struct SpawnCase {
    const char* operation;
    std::function<GameObject*()> spawn;
    std::string path;
    // False means that the log must stay empty, not that its content does not matter.
    bool logged;
    // True for the spawners that are handed kTurned; the others must produce the identity
    // rotation.
    bool turned;
};

// The function-local static is built on the first call, so the fixture and the tests share the
// same rows.
const std::vector<SpawnCase>& Cases() {
    using F = ObjectFactory;
    using game::FoodType;
    using game::WeaponType;
    // The three EnemyStickman rows pin the choice by team: 1 takes the blue template, while 2 and
    // also 0 take the red one.
    static const std::vector<SpawnCase> cases{
        {"EnemyStickman team 1", [] { return F::SpawnEnemyStickman(kAt, 1); }, "Game/EnemyBlue",
         true, false},
        {"EnemyStickman team 2", [] { return F::SpawnEnemyStickman(kAt, 2); }, "Game/EnemyRed",
         true, false},
        {"EnemyStickman team 0", [] { return F::SpawnEnemyStickman(kAt, 0); }, "Game/EnemyRed",
         true, false},
        {"Enemy", [] { return F::SpawnEnemy(kAt); }, "Game/Enemy", true, false},
        {"Ragdoll", [] { return F::SpawnRagdoll(kAt, kTurned); }, "Game/Ragdoll", true, true},
        {"RagdollZombie", [] { return F::SpawnRagdollZombie(kAt, kTurned); }, "Game/RagdollZombie",
         true, true},
        {"SpiderRagdoll", [] { return F::SpawnSpiderRagdoll(kAt, kTurned); }, "Game/SpiderRagdoll",
         true, true},
        {"BloodImpact", [] { return F::SpawnBloodImpact(kAt, kTurned); }, "Game/BloodImpact", true,
         true},
        {"ZombieBloodImpact", [] { return F::SpawnZombieBloodImpact(kAt, kTurned); },
         "Game/ZombieBloodImpact", true, true},
        {"BulletImpact", [] { return F::SpawnBulletImpact(kAt, kTurned); }, "Game/BulletImpact",
         true, true},
        {"PickupEffect", [] { return F::SpawnPickupEffect(kAt); }, "Game/Pickup", false, false},
        {"PickupAppearEffect", [] { return F::SpawnPickupAppearEffect(kAt); },
         "Game/WeaponPickups/SpawnPickup", true, false},
        {"WeaponPickup Uzi", [] { return F::SpawnWeaponPickup(WeaponType::Uzi, kAt); },
         "Game/WeaponPickups/PickupUzi", true, false},
        {"WeaponPickup Ak47", [] { return F::SpawnWeaponPickup(WeaponType::Ak47, kAt); },
         "Game/WeaponPickups/PickupAk47", true, false},
        {"FoodPickup Burger", [] { return F::SpawnFoodPickup(FoodType::Burger, kAt); },
         "Game/FoodPickups/PickupBurger", true, false},
        {"FoodPickup Pizza", [] { return F::SpawnFoodPickup(FoodType::Pizza, kAt); },
         "Game/FoodPickups/PickupPizza", true, false},
        {"LavaBall", [] { return F::SpawnLavaBall(kAt); }, "Game/LavaBall", true, false},
        {"ExplosionLavaBall", [] { return F::SpawnExplosionLavaBall(kAt); },
         "Game/ExplosionLavaBall", true, false},
        {"GoodKill", [] { return F::SpawnGoodKill(kAt); }, "TextEffects/GoodKill", true, false},
        {"DoubleKill", [] { return F::SpawnDoubleKill(kAt); }, "TextEffects/DoubleKill", true,
         false},
        {"TripleKill", [] { return F::SpawnTripleKill(kAt); }, "TextEffects/TripleKill", true,
         false},
        {"MegaKill", [] { return F::SpawnMegaKill(kAt); }, "TextEffects/MegaKill", true, false},
        {"Spawn with rotation", [] { return F::Spawn("Game/EnergyBall", kAt, kTurned); },
         "Game/EnergyBall", true, true},
        {"Spawn without rotation", [] { return F::Spawn("Game/Stickman", kAt); }, "Game/Stickman",
         false, false},
    };
    return cases;
}

// An assets folder holding one template per path, each root object named after its path, and
// the scene Level7.
class ObjectFactoryTest : protected game_model_tests::ScratchFolder,
                          public game_model_tests::ModelTest {
protected:
    // The files are written while the argument for ModelTest is being evaluated, so the folder is
    // filled before the world that reads it is constructed.
    ObjectFactoryTest()
        : ModelTest(Options(scratch)) {}

private:
    static testing_support::TestWorldOptions Options(const testing_support::TempDir& assets) {
        // Some rows share a path, such as Game/EnemyRed for teams 2 and 0. Both write the same
        // text, so the repetition changes nothing.
        for (const SpawnCase& c : Cases()) {
            // For example, Game/Enemy becomes Resources/Game/Enemy.json with a root object named
            // Game/Enemy.
            assets.Write("Resources/" + c.path + ".json",
                         R"({"object": {"name": ")" + c.path + R"(", "rotation": [0, 45, 0]}})");
        }
        assets.Write("Scenes/Level7.json", R"({"objects": [{"name": "LevelGround"}]})");
        testing_support::TestWorldOptions options;
        options.assetsDir = assets.Path();
        return options;
    }
};

TEST_F(ObjectFactoryTest, EachOperationInstantiatesItsPathAndLogsItWhenLogged) {
    for (const SpawnCase& c : Cases()) {
        // Cleared for each row, so the log comparison below sees only what this one spawn wrote.
        world.log().Clear();

        GameObject* spawned = c.spawn();

        ASSERT_NE(spawned, nullptr) << c.operation;
        EXPECT_EQ(spawned->Name(), c.path) << c.operation;
        EXPECT_EQ(spawned->transform().Position(), kAt) << c.operation;
        // The template's own rotation is replaced: by the given one or the identity.
        const Quat expected = c.turned ? kTurned : engine::kIdentityRotation;
        // A quaternion and its negation are the same rotation, so the sign of the dot product is
        // dropped and 1 means equal. A template's 45 degrees left in place of the identity would
        // give about 0.92 and fail.
        EXPECT_NEAR(std::abs(glm::dot(spawned->transform().Rotation(), expected)), 1.0f, 1e-5f)
            << c.operation;
        const auto expectedLog =
            c.logged ? std::vector<std::string>{c.path} : std::vector<std::string>{};
        // The whole list is compared, so an extra or repeated line fails as well as a missing one.
        EXPECT_EQ(world.log().Lines(), expectedLog) << c.operation;
    }
}

TEST_F(ObjectFactoryTest, AMissingTemplateLogsItsPathAndCreatesNothing) {
    const std::size_t objectsBefore = world.scene().Objects().size();
    world.log().Clear();

    // The table has no Sniper row, so the fixture wrote no template for this path.
    EXPECT_EQ(ObjectFactory::SpawnWeaponPickup(game::WeaponType::Sniper, kAt), nullptr);

    EXPECT_EQ(world.engine().ContentErrorCount(), 1);
    ASSERT_FALSE(world.log().Lines().empty());
    // Only the first line is compared, which lets other lines follow the path.
    EXPECT_EQ(world.log().Lines().front(), "Game/WeaponPickups/PickupSniper");
    EXPECT_EQ(world.scene().Objects().size(), objectsBefore);
}

TEST_F(ObjectFactoryTest, LoadLevelSceneAddsTheLevelOnTopOfTheRunningScene) {
    // The level number selects the scene name, so 7 must lead to Scenes/Level7.json.
    game::GameModel::LevelIndex = 7;

    ObjectFactory::LoadLevelScene();
    // The scenes are inspected after one frame, so the test does not require the load to finish
    // inside the call.
    world.Step();

    EXPECT_TRUE(world.engine().scenes().IsLoaded("Level7"));
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Test"));
    EXPECT_NE(world.engine().FindObject("LevelGround"), nullptr);
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
}

} // namespace
