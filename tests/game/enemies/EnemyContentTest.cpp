// Every template the enemy and spawning code creates, loaded from the game's content, with the
// names, tags, layers, clips and states the code asks for.
#include "ArenaFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Resources.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/enemies/EnemyStickman.h"
#include "game/enemies/ExplosionDamage.h"
#include "game/enemies/LavaBall.h"
#include "game/enemies/TrainingEnemy.h"
#include "game/model/ObjectFactory.h"
#include "game/model/WeaponCatalog.h"
#include "game/spawning/FoodPickup.h"
#include "game/spawning/WeaponPickup.h"
#include "game/stickman/StickmanWeaponsView.h"
#include "game/stickman/TeamMaterialSetter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using arena_tests::ArenaTest;
using engine::GameObject;
using game::WeaponType;

// Layers are compared by index, so moving a layer in the content means changing these numbers as
// well.
constexpr int kEnemyLayer = 9;
constexpr int kNoImpactMarksLayer = 10;

class EnemyContentTest : public ArenaTest {
protected:
    // Throws on a missing template so that it can return a reference; the exception ends the test
    // with the path in its message. Objects are created at the origin and stay in the world, so a
    // test that loads several has them all there at once.
    GameObject& Load(const std::string& path) {
        GameObject* object =
            engine().GetSubsystem<engine::Resources>().Instantiate(path, engine::Vec3(0.0f));
        if (object == nullptr) {
            throw std::runtime_error("missing template " + path);
        }
        return *object;
    }

    static std::vector<GameObject*> Tagged(GameObject& root, std::string_view tag) {
        std::vector<GameObject*> found;
        // Finds tagged objects through their colliders. A tagged object without a collider is
        // missed, and one with two colliders is listed twice, which matters where the result is
        // counted.
        for (auto* collider : root.GetComponentsInChildren<engine::Collider>(true)) {
            if (collider->gameObject().CompareTag(tag)) {
                found.push_back(&collider->gameObject());
            }
        }
        return found;
    }
};

TEST_F(EnemyContentTest, GunStickmenCarryEverythingTheEnemyCodeUses) {
    // Each template is paired with the team number its component must carry: 1 for blue and 2 for
    // red.
    for (const auto& [path, team] :
         {std::pair{"Game/EnemyBlue", 1}, std::pair{"Game/EnemyRed", 2}}) {
        GameObject& root = Load(path);
        SCOPED_TRACE(path);
        EXPECT_TRUE(root.CompareTag("Enemy"));
        EXPECT_EQ(root.Layer(), kEnemyLayer);
        auto* stickman = root.GetComponent<game::EnemyStickman>();
        ASSERT_NE(stickman, nullptr);
        EXPECT_EQ(stickman->Team, team);
        EXPECT_EQ(stickman->BloodType, game::BloodType::RedBlood);
        EXPECT_NE(stickman->BloodPoint.Get(), nullptr);
        EXPECT_NE(root.GetComponent<engine::NavMeshAgent>(), nullptr);
        EXPECT_NE(root.GetComponent<engine::Collider>(), nullptr);

        const auto zones = Tagged(root, "EnemyHitZone");
        // Exactly one hit zone is required, and the ASSERT also protects the access to the first
        // element on the next line.
        ASSERT_EQ(zones.size(), 1u);
        // The zone must be a direct child of the root, not nested deeper.
        EXPECT_EQ(zones[0]->transform().Parent(), &root.transform());

        const auto* clips = root.GetComponentInChildren<engine::ClipPlayer>();
        ASSERT_NE(clips, nullptr);
        // The clip names come from the game's own weapon table, so each weapon in it brings its
        // shoot, run and idle clips into the check.
        for (const auto& [weapon, set] : game::MakeWeaponAnimationDictionary()) {
            for (const std::string& clip : {set.Shoot(), set.Run(), set.Idle()}) {
                EXPECT_TRUE(clips->HasClip(clip)) << clip;
            }
        }
        bool hasBubble = false;
        for (auto* animator : root.GetComponentsInChildren<engine::Animator>(true)) {
            // One animator with the state anywhere under the root is enough, so the results are
            // joined with "or" and checked once after the loop.
            hasBubble = hasBubble || animator->HasState("EnemyFriendSpeech");
        }
        EXPECT_TRUE(hasBubble);
        EXPECT_NE(root.GetComponent<game::StickmanWeaponsView>(), nullptr);
        // Walks the whole enum by casting the index, which relies on the weapon values running
        // from 0 without gaps.
        for (std::size_t i = 0; i < engine::EnumCount<WeaponType>(); ++i) {
            const auto weapon = static_cast<WeaponType>(i);
            // The group's name in the template is the enum's own name, so renaming a weapon in the
            // code needs the same change in the content.
            EXPECT_NE(
                root.transform().Find("WeaponGroups/" + std::string(engine::EnumName(weapon))),
                nullptr)
                << engine::EnumName(weapon);
            // Arms are looked up by the weapon's pose and not by the weapon, so weapons that share
            // a pose share one arm group.
            const std::string arms =
                "ArmGroups/Arms" +
                std::string(engine::EnumName(game::WeaponCatalog::GetWeaponPose(weapon)));
            EXPECT_NE(root.transform().Find(arms), nullptr) << arms;
        }
    }
    // Catches errors logged while the templates loaded, even if the objects looked complete to the
    // checks above.
    EXPECT_EQ(engine().ContentErrorCount(), 0);
}

// Each pickup must report the same weapon its path was built from, which catches a template copied
// from another weapon without changing its type.
TEST_F(EnemyContentTest, EveryGunAStickmanOrASpawnerGivesHasAPickup) {
    for (const WeaponType weapon : {WeaponType::MachineGun, WeaponType::Shotgun, WeaponType::Ak47,
                                    WeaponType::Uzi, WeaponType::M16}) {
        GameObject& pickup = Load(game::ObjectFactory::WeaponPickupPath(weapon));
        SCOPED_TRACE(engine::EnumName(weapon));
        EXPECT_EQ(pickup.Layer(), kNoImpactMarksLayer);
        ASSERT_NE(pickup.GetComponent<game::WeaponPickup>(), nullptr);
        EXPECT_EQ(pickup.GetComponent<game::WeaponPickup>()->GetWeaponType(), weapon);
        // Asserted, not just expected, because the next line uses the pointer.
        ASSERT_NE(pickup.GetComponent<engine::Collider>(), nullptr);
        EXPECT_TRUE(pickup.GetComponent<engine::Collider>()->IsTrigger());
        EXPECT_NE(pickup.GetComponentInChildren<engine::Renderer>(), nullptr);
        // The floating animation may sit on any animator in the pickup's tree, so a single match
        // is enough.
        bool floats = false;
        for (auto* animator : pickup.GetComponentsInChildren<engine::Animator>()) {
            floats = floats || animator->HasState("WeaponFloat");
        }
        EXPECT_TRUE(floats);
    }
    EXPECT_EQ(engine().ContentErrorCount(), 0);
}

TEST_F(EnemyContentTest, BothFoodsHaveAPickup) {
    for (const game::FoodType food : {game::FoodType::Burger, game::FoodType::Pizza}) {
        // The path comes from the same factory function the game uses, so the test and the game
        // cannot disagree on where a food's template lies.
        GameObject& pickup = Load(game::ObjectFactory::FoodPickupPath(food));
        SCOPED_TRACE(engine::EnumName(food));
        EXPECT_EQ(pickup.Layer(), kNoImpactMarksLayer);
        EXPECT_NE(pickup.GetComponent<game::FoodPickup>(), nullptr);
        ASSERT_NE(pickup.GetComponent<engine::Collider>(), nullptr);
        EXPECT_TRUE(pickup.GetComponent<engine::Collider>()->IsTrigger());
        EXPECT_NE(pickup.GetComponentInChildren<engine::Renderer>(), nullptr);
    }
    EXPECT_EQ(engine().ContentErrorCount(), 0);
}

// The other templates a gun stickman or a spawner creates.
TEST_F(EnemyContentTest, EffectsAndTheRagdollExist) {
    for (const char* path : {"Game/Ragdoll", "Game/BloodImpact", "Game/ZombieBloodImpact",
                             "Game/Pickup", "Game/WeaponPickups/SpawnPickup"}) {
        // These templates are only checked for existence; of the five, just the ragdoll is also
        // created, because a component on it is needed.
        EXPECT_TRUE(engine().GetSubsystem<engine::Resources>().HasTemplate(path)) << path;
    }
    EXPECT_NE(Load("Game/Ragdoll").GetComponent<game::TeamMaterialSetter>(), nullptr);
    EXPECT_EQ(engine().ContentErrorCount(), 0);
}

} // namespace

namespace {

// One row of the table below: a template path and the clips it must have.
struct KindContent {
    std::string path;
    std::vector<std::string> clips;
};

// The parameter interface is added by a second base because the shared fixture is not
// parameterised itself.
class EnemyKindContentTest : public EnemyContentTest,
                             public ::testing::WithParamInterface<KindContent> {};

TEST_P(EnemyKindContentTest, EnemyKindsCarryTheirClipsAgentAndBody) {
    const KindContent c = GetParam();
    GameObject& root = Load(c.path);
    EXPECT_TRUE(root.CompareTag("Enemy"));
    EXPECT_EQ(root.Layer(), kEnemyLayer);
    // Asked for through the base class, so the same check serves each kind without naming its own
    // type.
    EXPECT_NE(root.GetComponent<game::EnemyBase>(), nullptr);
    EXPECT_NE(root.GetComponent<engine::NavMeshAgent>(), nullptr);
    // The player's aim rays need a body on the enemy's own object.
    EXPECT_NE(root.GetComponent<engine::Collider>(), nullptr);
    const auto* clips = root.GetComponentInChildren<engine::ClipPlayer>();
    // Asserted so that the clip loop does not run on a null player.
    ASSERT_NE(clips, nullptr);
    for (const std::string& clip : c.clips) {
        EXPECT_TRUE(clips->HasClip(clip)) << clip;
    }
    EXPECT_EQ(engine().ContentErrorCount(), 0);
}

// Each row becomes a test of its own, so a new enemy kind needs only a new row. The clip sets
// differ: the zombie has two walks and two attacks, numbered from 0, while the spider has no
// "Run".
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyKindContentTest,
    ::testing::Values(KindContent{"Game/EnemyZombie",
                                  {"Idle", "Run", "Walk0", "Walk1", "Attack0", "Attack1"}},
                      KindContent{"Game/EnemyMelee", {"Idle", "Run", "Attack"}},
                      KindContent{"Game/EnemySpider", {"Idle", "Walk", "Shoot"}}));

TEST_F(EnemyContentTest, LavaBallsBlastsCorpsesAndTheDummyAreComplete) {
    GameObject& ball = Load("Game/LavaBall");
    EXPECT_NE(ball.GetComponent<game::LavaBall>(), nullptr);
    EXPECT_NE(ball.GetComponent<engine::Rigidbody>(), nullptr);
    GameObject& blast = Load("Game/ExplosionLavaBall");
    ASSERT_NE(blast.GetComponent<engine::Collider>(), nullptr);
    // The blast must be a trigger, so that it reports overlaps instead of pushing bodies away.
    EXPECT_TRUE(blast.GetComponent<engine::Collider>()->IsTrigger());
    EXPECT_NE(blast.GetComponent<game::ExplosionDamage>(), nullptr);
    for (const char* corpse : {"Game/RagdollZombie", "Game/SpiderRagdoll"}) {
        // A corpse needs at least one rigid body somewhere in its tree; the number is not checked.
        EXPECT_FALSE(Load(corpse).GetComponentsInChildren<engine::Rigidbody>().empty()) << corpse;
    }
    GameObject& dummy = Load("Game/TrainingDummy");
    // The enemy may be on a child of the dummy, so it is searched for in the tree. The tag and the
    // animator checked next must be on that same object, not on the dummy's root.
    const auto* enemy = dummy.GetComponentInChildren<game::TrainingEnemy>(true);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->gameObject().CompareTag("Enemy"));
    const auto* animator = enemy->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Both state names come from the class's own constants, so the template is held to what the
    // code plays.
    EXPECT_TRUE(animator->HasState(game::TrainingEnemy::kStartState));
    EXPECT_TRUE(animator->HasState(game::TrainingEnemy::kDeathState));
    EXPECT_NE(dummy.GetComponentInChildren<game::TrainingEnemyActivateTrigger>(true), nullptr);
    EXPECT_EQ(engine().ContentErrorCount(), 0);
}

} // namespace
