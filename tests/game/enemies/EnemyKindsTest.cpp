// Rules that the zombie, the melee stickman and the spider share, one table of kinds.
#include "EnemyKindsArena.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"
#include "game/spawning/LevelEnemySpawner.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

using arena_tests::EnemyKindsArena;
using engine::GameObject;
using engine::Handle;
using game::EnemyBase;
using game::GameModel;
using game::LevelEnemyKind;

// Expected values for one kind. `name` is both the emitter's `_enemy` value and the suffix of the
// test's name, so it may hold just letters, digits and underscores. Sizes are a range because they
// vary between spawns.
struct KindCase {
    std::string name;
    LevelEnemyKind kind;
    std::string templatePath;
    float minSize;
    float maxSize;
    float hitPoints;
    std::string corpsePath;
    const char* blood;
};

class EnemyKindTest : public EnemyKindsArena, public ::testing::WithParamInterface<KindCase> {
protected:
    // Creates the enemy the way a level does, through a spawner at the origin. The template path
    // has to be logged once after `before`, so lines from earlier spawns, such as the player's,
    // don't count. The front of the list is the emitted enemy because the constructor reset the
    // model and these tests register no other one.
    EnemyBase& Emitted() {
        const auto before = world.log().Lines().size();
        world.Build(
            {{{"name", "Emitter"},
              {"position", {0, 0, 0}},
              {"components", {{{"type", "LevelEnemySpawner"}, {"_enemy", GetParam().name}}}}}});
        world.Step(3);
        const auto& lines = world.log().Lines();
        EXPECT_EQ(std::count(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                             GetParam().templatePath),
                  1);
        // Throws instead of using ASSERT, which needs a function returning void.
        if (!GameModel::Enemies || GameModel::Enemies->empty()) {
            throw std::runtime_error("nothing registered");
        }
        return *GameModel::Enemies->front().Get();
    }
};

TEST_P(EnemyKindTest, ALevelEmitterCreatesItAndItRegistersWithItsHealthAndSize) {
    const KindCase c = GetParam();
    Player({0, 1.2f, 50});
    EnemyBase& enemy = Emitted();

    EXPECT_EQ(enemy.HitPoints(), c.hitPoints);
    EXPECT_TRUE(enemy.gameObject().CompareTag("Enemy"));
    EXPECT_EQ(engine::EnumName(enemy.BloodType), c.blood);
    const float size = enemy.transform().LocalScale().x;
    EXPECT_GE(size, c.minSize);
    EXPECT_LE(size, c.maxSize);
    EXPECT_EQ(world.Object("Emitter").GetComponent<game::LevelEnemySpawner>()->Kind(), c.kind);
    EXPECT_EQ(engine().ContentErrorCount(), 0);
}

TEST_P(EnemyKindTest, ThePlayersKillLeavesItsCorpseAndCountsOneKill) {
    const KindCase c = GetParam();
    Player({0, 1.2f, 50});
    // A handle, because the enemy is gone after the hit and a reference would dangle; a false
    // handle is the proof of its death.
    Handle<EnemyBase> enemy(&Emitted());

    // Slightly more than full health, for example 3.1 against the spider's 3.0, so that a single
    // hit kills.
    enemy->GetDamage(c.hitPoints + 0.1f, true);
    world.Step();

    EXPECT_FALSE(enemy);
    EXPECT_EQ(world.log().Count(c.corpsePath), 1);
    EXPECT_EQ(GameModel::Kills, 1);
    EXPECT_TRUE(GameModel::Enemies->empty());
}

TEST_P(EnemyKindTest, ItWalksToThePlayerOverTheNavigationMesh) {
    GameObject& player = Player({0, 1.2f, 40});
    EnemyBase& enemy = Emitted();
    // Measured after the emitter's three steps, so the walk is judged from where the enemy really
    // is: from about 40 units away it has to come to within about 35.
    const float start = glm::distance(enemy.transform().Position(), player.transform().Position());
    world.StepSeconds(4.0f);
    EXPECT_LT(glm::distance(enemy.transform().Position(), player.transform().Position()),
              start - 5.0f);
}

TEST_P(EnemyKindTest, ItDiesToThePlayersFire) {
    GameObject& player = Player({0, 1.2f, 25});
    // Facing the emitter at the origin.
    player.transform().SetRotation(engine::EulerDegrees({0, 180, 0}));
    Handle<EnemyBase> enemy(&Emitted());
    GameModel::SetWeapon(game::WeaponType::MachineGun);
    auto* gun = player.GetComponent<game::StickmanController>();
    ASSERT_NE(gun, nullptr);
    // Called once; firing goes on through the steps below, which the spider with its 3 points of
    // health needs as much as the others.
    gun->ShootShart();

    world.StepSeconds(8.0f);

    EXPECT_FALSE(enemy);
    EXPECT_EQ(GameModel::Kills, 1);
    EXPECT_EQ(world.log().Count(GetParam().corpsePath), 1);
}

// The size ranges and health differ by kind, so a changed template needs its row changed too.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyKindTest,
    ::testing::Values(KindCase{"Zombie", LevelEnemyKind::Zombie, "Game/EnemyZombie", 0.4f, 0.5f,
                               0.5f, "Game/RagdollZombie", "ZombieBlood"},
                      KindCase{"Melee", LevelEnemyKind::Melee, "Game/EnemyMelee", 0.45f, 0.85f,
                               0.5f, "Game/Ragdoll", "RedBlood"},
                      KindCase{"Spider", LevelEnemyKind::Spider, "Game/EnemySpider", 1.0f, 1.4f,
                               3.0f, "Game/SpiderRagdoll", "ZombieBlood"}),
    [](const auto& test) { return test.param.name; });

} // namespace
