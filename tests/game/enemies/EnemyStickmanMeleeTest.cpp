/*
 * Checks the melee stickman: the weapon and size it starts with, its chase speed, its strikes, and
 * what it leaves behind at death. Each arena test spawns the player or a rival first, because the
 * stickman picks its target while it is set up during the two steps of its spawn. Strikes are
 * counted from "StartAttack!" lines in the log and their effect is read from the player's health
 * in the game model. The chase speed formula is tested on its own without a world, then once more
 * through a spawned agent.
 */
#include "game/enemies/EnemyStickmanMelee.h"

#include "EnemyKindsArena.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/model/GameModel.h"
#include "game/props/DestroyAfterTime.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace {

using arena_tests::EnemyKindsArena;
using engine::GameObject;
using engine::Handle;
using engine::Vec3;
using game::EnemyStickmanMelee;
using game::GameModel;
using game::LevelEnemyKind;

// Has to agree with the number of names listed in WeaponsHeld and with the template.
constexpr int kTemplateWeapons = 4;

class MeleeTest : public EnemyKindsArena {
protected:
    EnemyStickmanMelee& Melee(Vec3 position) {
        return Spawn<EnemyStickmanMelee>(LevelEnemyKind::Melee, position);
    }

    // The hand weapons still on the stickman.
    static int WeaponsHeld(const EnemyStickmanMelee& melee) {
        // Counts names found anywhere below the stickman, so a weapon taken off it or destroyed no
        // longer counts. A correct start leaves exactly one.
        int held = 0;
        for (const char* name : {"Bat", "Machete", "Axe", "Pipe"}) {
            held += FindBelow(melee.gameObject(), name) != nullptr ? 1 : 0;
        }
        return held;
    }

    // Depth-first search that includes `object` itself and returns the first match, or null. An
    // object marked as destroyed is not accepted as a match, though its children are still
    // searched.
    static const GameObject* FindBelow(const GameObject& object, std::string_view name) {
        if (object.Name() == name && !object.IsDestroyed()) {
            return &object;
        }
        for (const auto* child : object.transform().Children()) {
            if (const GameObject* found = FindBelow(child->gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(MeleeTest, StartKeepsOneRandomWeaponAndSizesTheStickmanAndItsReach) {
    GameObject& player = Player({0, 1.2f, 60});
    EnemyStickmanMelee& melee = Melee({0, 0, 0});

    EXPECT_EQ(WeaponsHeld(melee), 1);
    ASSERT_NE(melee.Weapon(), nullptr);
    EXPECT_GE(melee.WeaponIndex(), 0);
    EXPECT_LT(melee.WeaponIndex(), kTemplateWeapons);
    const float size = melee.transform().LocalScale().x;
    EXPECT_GE(size, 0.45f);
    EXPECT_LE(size, 0.85f);
    // Reach grows with the drawn size: 0.45 gives 3 + 1.35 = 4.35, and 0.85 gives 3 + 2.55 = 5.55.
    EXPECT_FLOAT_EQ(melee.AttackDistance(), 3.0f + 3.0f * size);
    EXPECT_EQ(melee.HitPoints(), 0.5f);
    EXPECT_EQ(melee.Target(), &player);
    EXPECT_TRUE(melee.IsRunning());
    ASSERT_EQ(GameModel::Enemies->size(), 1u);
}

TEST_F(MeleeTest, EveryWeaponOfTheTemplateComesUp) {
    Player({0, 1.2f, 60});
    std::set<int> kept;
    // Sixteen stickmen in a row, 5 units apart from x = -40 to x = 35, all inside the yard, which
    // ends at 80 on either side. The set drops repeated indexes, so its size is the number of
    // different weapons seen.
    for (int i = 0; i < 16; ++i) {
        kept.insert(Melee({-40.0f + 5.0f * static_cast<float>(i), 0, 0}).WeaponIndex());
    }
    EXPECT_EQ(kept.size(), static_cast<std::size_t>(kTemplateWeapons));
}

// Expected chase speed for a template speed and the player's kills so far. The results in the
// table run from 5.5, for a slow template without kills, to 6.0.
struct SpeedCase {
    float templateSpeed;
    int kills;
    float speed;
};

// Needs no arena, because ChaseSpeed is called without any stickman.
class ChaseSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(ChaseSpeedTest, KillsSpeedItUpWithinItsBounds) {
    const SpeedCase c = GetParam();
    EXPECT_FLOAT_EQ(EnemyStickmanMelee::ChaseSpeed(c.templateSpeed, c.kills), c.speed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ChaseSpeedTest,
                         ::testing::Values(SpeedCase{3.5f, 0, 5.5f}, SpeedCase{5.95f, 2, 6.0f},
                                           SpeedCase{5.5f, 0, 5.6f}, SpeedCase{4.5f, 1, 5.6f}));

TEST_F(MeleeTest, InitAppliesTheChaseSpeedToTheAgent) {
    Player({0, 1.2f, 60});
    // Set before the spawn, since the speed is worked out when the stickman is set up. With the
    // template's 4.5 this is the last row of the table above.
    GameModel::Kills = 1;
    EnemyStickmanMelee& melee = Melee({0, 0, 0});
    // The template's speed is 4.5.
    EXPECT_FLOAT_EQ(melee.GetComponent<engine::NavMeshAgent>()->Speed(), 5.6f);
}

TEST_F(MeleeTest, WithoutAStandardPlayerItStandsIdleForGood) {
    // The nearby enemy of side 1 shows that the stickman does not turn to other targets when there
    // is no player.
    AddRegisteredEnemy(1, {0, 1.2f, 10});
    EnemyStickmanMelee& melee = Melee({0, 0, 0});
    const Vec3 start = melee.transform().Position();
    world.StepSeconds(2.0f);
    EXPECT_TRUE(melee.IsIdle());
    EXPECT_EQ(melee.Target(), nullptr);
    EXPECT_LT(glm::distance(melee.transform().Position(), start), 0.1f);
}

TEST_F(MeleeTest, ItChasesThePlayerAndStrikes) {
    GameObject& player = Player({0, 1.2f, 30});
    EnemyStickmanMelee& melee = Melee({0, 0, 0});

    world.StepSeconds(8.0f);

    EXPECT_LT(glm::distance(melee.transform().Position(), player.transform().Position()), 3.0f);
    EXPECT_GT(world.log().CountStartingWith("StartAttack!"), 0);
    EXPECT_LT(GameModel::Health(), 1.0f);
    EXPECT_GT(world.log().Count("Game/BloodImpact"), 0);
    // A strike deals at most 2 per second over one 60 fps frame.
    const int strikes = world.log().CountStartingWith("StartAttack!");
    // With 3 strikes, for example, health may not be below 1 - 3 * 2 / 60 = 0.9. The last term
    // allows for rounding.
    EXPECT_GE(GameModel::Health(), 1.0f - static_cast<float>(strikes) * 2.0f / 60.0f - 1e-5f);
}

TEST_F(MeleeTest, AStrikeLandsOnlyWithinTwoUnits) {
    Player({0, 1.2f, 0});
    EnemyStickmanMelee& melee = Melee({0, 0, 3});
    // Placed relative to where the stickman is now, as it may have moved while spawning. The y
    // term cancels the stickman's own height, so the player ends up at y = 1.2. Three units are
    // inside its reach of at least 4.35, so it attacks, but outside the two units in which a
    // strike hurts.
    GameModel::PlayerBody->transform().SetPosition(
        melee.transform().Position() + Vec3(0, 1.2f - melee.transform().Position().y, -3));
    world.StepSeconds(1.5f);
    ASSERT_TRUE(melee.IsAttacking());
    EXPECT_GT(world.log().CountStartingWith("StartAttack!"), 1);
    EXPECT_EQ(GameModel::Health(), 1.0f);

    // Now 1.5 units away, so the same attacks do damage.
    GameModel::PlayerBody->transform().SetPosition(
        melee.transform().Position() + Vec3(0, 1.2f - melee.transform().Position().y, -1.5f));
    world.StepSeconds(1.5f);
    EXPECT_LT(GameModel::Health(), 1.0f);
}

TEST_F(MeleeTest, BeyondTheChaseRangeItGivesUp) {
    Player({0, 1.2f, 70});
    EnemyStickmanMelee& melee = Melee({0, 0, 0});
    // Set after the spawn, so that the stickman already has its target when the range shrinks.
    melee.SetMinDetectDist(40.0f);
    world.Step(2);
    // 70 units is past 40 + 20: Run falls back to Idle, and Idle does not chase from there.
    EXPECT_TRUE(melee.IsIdle());
}

struct DeathCase {
    std::string name;
    bool byPlayer;
};

class MeleeDeathTest : public MeleeTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(MeleeDeathTest, ItLeavesACorpseOfItsSizeAndDropsItsWeapon) {
    const DeathCase c = GetParam();
    Player({0, 1.2f, 60});
    EnemyStickmanMelee& melee = Melee({0, 0, 0});
    // Size and weapon are read while the stickman lives; after the step below `melee` must not be
    // used. The weapon's handle has to outlast its owner, and that is how the test tells a dropped
    // weapon from one destroyed with the stickman.
    const float size = melee.transform().LocalScale().x;
    Handle<GameObject> weapon(melee.Weapon());
    Handle<EnemyStickmanMelee> alive(melee);

    // A little over its 0.5 points of health, so it dies at once whoever did it.
    melee.GetDamage(0.6f, c.byPlayer);
    world.Step();

    EXPECT_FALSE(alive);
    EXPECT_TRUE(GameModel::Enemies->empty());
    EXPECT_EQ(GameModel::Kills, c.byPlayer ? 1 : 0);
    EXPECT_EQ(GameModel::Xp(), 0.0f);
    GameObject* corpse = engine().FindObject("Ragdoll");
    ASSERT_NE(corpse, nullptr);
    EXPECT_FLOAT_EQ(corpse->transform().LocalScale().x, size);
    // One timer only: a second one would remove the corpse at the earlier time.
    const auto timers = corpse->GetComponents<game::DestroyAfterTime>();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0]->TimerMax, 15.0f);
    ASSERT_TRUE(weapon);
    // Body and collider are what let the weapon fall and come to rest on the floor.
    EXPECT_NE(weapon->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(weapon->GetComponent<engine::BoxCollider>(), nullptr);

    // It falls to the floor and stays there.
    world.StepSeconds(3.0f);
    ASSERT_TRUE(weapon);
    EXPECT_LT(weapon->transform().Position().y, 0.5f);
    // The floor's top is at y = 0; a weapon that fell through it would be far lower after three
    // seconds.
    EXPECT_GT(weapon->transform().Position().y, -0.2f);
}

INSTANTIATE_TEST_SUITE_P(Killers, MeleeDeathTest,
                         ::testing::Values(DeathCase{"ByThePlayer", true},
                                           DeathCase{"ByAnEnemy", false}),
                         [](const auto& test) { return test.param.name; });

} // namespace
