/*
 * Runs the player's controller in a simulated world, from start-up through firing, hits and target
 * search to death, turning and clip choice. A test sets things up through GameModel, the input
 * system or objects built from JSON, steps the world, and reads the outcome from the controller,
 * the model, the scene or the world's log. Key, touch and stick input is followed by a step before
 * its result is checked, so the step counts belong to the tests. GameModel is global, shared by
 * player, weapons and tests, so weapon, ammunition and food are read there and not from the player
 * object.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiButton.h"
#include "game/model/WeaponCatalog.h"
#include "player/PlayerWorld.h"

#include <cmath>

namespace {

using game::GameModel;
using game::WeaponType;
using game_tests::Box;
using game_tests::Enemy;
using game_tests::EventCounter;

class StickmanControllerTest : public game_tests::PlayerWorld {};

// --- Start-up -------------------------------------------------------------------------------

TEST_F(StickmanControllerTest, RegistersAsThePlayerAndWearsItsTeam) {
    EXPECT_EQ(GameModel::Player.Get(), controller);
    // The path spells out the whole bone hierarchy, so renaming or moving one bone in the player's
    // prefab makes this lookup fail.
    const auto* head = player->transform().Find("Body/Hips/Spine/Chest/Head/HeadMesh");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject().GetComponent<engine::MeshRenderer>()->GetMaterial()->Source(),
              "Team/Blue");
}

// The weapon model and the arm pose are separate sets of groups. Both must change with the pistol,
// and the unarmed group must go dark again.
TEST_F(StickmanControllerTest, StartsUnarmedAndTakesTheStartPistol) {
    EXPECT_TRUE(GroupShown("WeaponGroups/None"));
    controller->TryAddStartWeapon();
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
    EXPECT_TRUE(GroupShown("WeaponGroups/Pistol1"));
    EXPECT_TRUE(GroupShown("ArmGroups/ArmsPistol"));
    EXPECT_FALSE(GroupShown("WeaponGroups/None"));
}

// --- Firing and ammunition ------------------------------------------------------------------

TEST_F(StickmanControllerTest, UnarmedFireDoesNothing) {
    // The count of scheduled calls is taken first, because a shot that stops by itself could leave
    // a pending call behind even when IsShooting() is false.
    const std::size_t pending = engine().scheduler().PendingCount();
    controller->ShootShart();
    EXPECT_FALSE(controller->IsShooting());
    EXPECT_EQ(engine().scheduler().PendingCount(), pending);
    EXPECT_FALSE(clips->IsPlaying("handgun_combat_shoot"));
}

TEST_F(StickmanControllerTest, PistolShotStopsByItselfAndCostsNothing) {
    GameModel::SetWeapon(WeaponType::Pistol1);
    controller->ShootShart();
    EXPECT_TRUE(controller->IsShooting());
    EXPECT_TRUE(clips->IsPlaying("handgun_combat_shoot"));
    EXPECT_NE(world.Find("PistolSound"), nullptr);
    // At 60 frames per second 11 frames are about 0.18 s and 13 frames about 0.22 s, so the shot
    // has to end by itself between those two times. ShootStop() is not called.
    world.Step(11);
    EXPECT_TRUE(controller->IsShooting());
    world.Step(2);
    EXPECT_FALSE(controller->IsShooting());
    EXPECT_FLOAT_EQ(GameModel::Food(), 1.0f);
}

// Ammunition may go below zero. After three presses between 0 and 12 rounds are left, and a fourth
// press costing about 12 takes the count under zero, which swaps the shotgun for the pistol. The
// negative count is kept and not clamped.
TEST_F(StickmanControllerTest, ShotgunRunsOutDuringTheFourthPress) {
    GameModel::SetWeapon(WeaponType::Shotgun);
    for (int press = 1; press <= 3; ++press) {
        controller->ShootShart();
        // The pause lets one press play out before the next begins, so that each press is charged
        // in full.
        world.StepSeconds(0.3f);
        EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Shotgun) << "press " << press;
    }
    EXPECT_GT(GameModel::Ammo, 0.0f);
    EXPECT_LT(GameModel::Ammo, 12.0f) << "a press uses about 12 rounds";
    controller->ShootShart();
    world.StepSeconds(0.3f);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
    EXPECT_LT(GameModel::Ammo, 0.0f);
}

TEST_F(StickmanControllerTest, HeldRifleEmptiesAndFiringGoesOnWithThePistol) {
    EventCounter weaponChanges;
    // Subscribing comes before FireFor() because FireFor() hands over the rifle, and that pick-up
    // is the one change the counter has to see.
    GameModel::WeaponChanged.Subscribe(weaponChanges, &EventCounter::CountWeapon);
    FireFor(WeaponType::Ak47, 4.9f);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Ak47);
    EXPECT_LT(GameModel::Food(), 1.0f);
    // The rifle still fires at 4.9 s and is empty by 5.1 s, so a change to its ammunition or rate
    // of use moves this window.
    world.StepSeconds(0.2f);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
    EXPECT_TRUE(controller->IsShooting());
    EXPECT_TRUE(GroupShown("WeaponGroups/Pistol1"));
    EXPECT_FALSE(GroupShown("WeaponGroups/Ak47"));
    EXPECT_EQ(weaponChanges.count, 1) << "only the pick-up is announced";
    EXPECT_LT(GameModel::Ammo, 0.0f);
    // The count is already negative here, so the exact comparison after another second of pistol
    // fire shows that nothing more is taken from it.
    const float ammo = GameModel::Ammo;
    world.StepSeconds(1.0f);
    EXPECT_EQ(GameModel::Ammo, ammo) << "the pistol never spends ammunition";
    controller->ShootStop();
    EXPECT_FALSE(controller->IsShooting());
}

TEST_F(StickmanControllerTest, FireKeysStartAndStopAutomaticFire) {
    GameModel::SetWeapon(WeaponType::Uzi);
    input().OnKeyDown("Z");
    // A key event only reaches the controller when a frame runs, so each key change is followed by
    // a step before the check.
    world.Step();
    EXPECT_TRUE(controller->IsShooting());
    world.StepSeconds(0.5f);
    EXPECT_TRUE(controller->IsShooting()) << "machine guns fire until released";
    input().OnKeyUp("Z");
    world.Step();
    EXPECT_FALSE(controller->IsShooting());
    input().OnKeyDown("Left Ctrl");
    world.Step();
    EXPECT_TRUE(controller->IsShooting());
}

// --- Hits -----------------------------------------------------------------------------------

TEST_F(StickmanControllerTest, HumanTargetsTakeThreeTimesTheDamageOfMonsters) {
    world.Build({Enemy("Target", {0.0f, 0.0f, 10.0f}, 2)});
    game::EnemyBase* target = EnemyNamed("Target");
    ASSERT_NE(target, nullptr);
    // Firing goes on after FireFor() returns. The short burst gets it under way, so that the two
    // 30-frame windows below measure steady fire only.
    FireFor(WeaponType::MachineGun, 0.1f);
    const float beforeHuman = target->HitPoints();
    world.Step(30);
    const float humanLoss = beforeHuman - target->HitPoints();
    // Changing the team of the same target keeps weapon, distance and frame count equal for both
    // measurements, so the ratio shows the team's influence alone.
    target->Team = 0;
    const float beforeMonster = target->HitPoints();
    world.Step(30);
    const float monsterLoss = beforeMonster - target->HitPoints();
    // The loss is the divisor in the next check, so a target that took no damage has to end the
    // test here.
    ASSERT_GT(monsterLoss, 0.0f);
    EXPECT_NEAR(humanLoss / monsterLoss, 3.0f, 0.01f);
    // At most one hit per 0.03 s: every other frame at 60 frames per second, each standing
    // for the two frames of fire since the one before.
    const float perHit =
        game::WeaponCatalog::GetDamagePerSecond(WeaponType::MachineGun) * 2.0f / 60.0f;
    // In 30 frames every other frame hits, which makes 15 hits. Each carries 2/60 s of damage, so
    // together they equal half a second of the weapon's damage per second.
    EXPECT_NEAR(monsterLoss / perHit, 15.0f, 0.01f);
}

// Pairs the blood type set on an enemy with the effect that must appear in the log when it is hit.
struct ImpactCase {
    const char* bloodType;
    const char* effect;
};

class HitEffectTest : public game_tests::PlayerWorld,
                      public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(HitEffectTest, HitSpawnsTheTargetsImpactEffect) {
    world.Build({Enemy("Target", {0.0f, 0.0f, 10.0f}, 1, GetParam().bloodType)});
    FireFor(WeaponType::Pistol2, 0.1f);
    EXPECT_GE(world.log().Count(GetParam().effect), 1);
    // Enemies built by the helper start with 1000 hit points, so a lower value proves that the
    // shot did damage as well as spawn an effect.
    EXPECT_LT(EnemyNamed("Target")->HitPoints(), 1000.0f);
}

INSTANTIATE_TEST_SUITE_P(BloodTypes, HitEffectTest,
                         ::testing::Values(ImpactCase{"RedBlood", "Game/BloodImpact"},
                                           ImpactCase{"ZombieBlood", "Game/ZombieBloodImpact"},
                                           ImpactCase{"None", "Game/BulletImpact"}));

// Disabling the enemy component leaves its collider in place, so the shot still ends there. It is
// treated like a hit on an ordinary obstacle, with a bullet mark and no damage.
TEST_F(StickmanControllerTest, DisabledEnemyIsMissedAndMarked) {
    world.Build({Enemy("Target", {0.0f, 0.0f, 10.0f}, 2)});
    EnemyNamed("Target")->SetEnabled(false);
    // The burst is kept very short because exactly one impact is expected below.
    FireFor(WeaponType::Pistol1, 0.01f);
    EXPECT_FLOAT_EQ(EnemyNamed("Target")->HitPoints(), 1000.0f);
    EXPECT_EQ(world.log().Count("Game/BulletImpact"), 1);
    const engine::GameObject* impact = world.Find("BulletImpact");
    ASSERT_NE(impact, nullptr);
    // The target's centre is at z = 10 and the mark sits half a unit nearer, on the face turned to
    // the shooter. The player looks along +z, so a mark facing back has a forward z of -1.
    EXPECT_NEAR(impact->transform().Position().z, 9.5f, 0.01f);
    EXPECT_NEAR(impact->transform().Forward().z, -1.0f, 1e-4f) << "faces the shooter";
}

TEST_F(StickmanControllerTest, ObstaclesOnTheNoMarksLayerTakeNoImpact) {
    // The box stands straight ahead of the player, so the shot meets it and the layer is what
    // suppresses the mark.
    world.Build({Box("Pickup", {0.0f, 0.0f, 6.0f}, {1.0f, 1.0f, 1.0f}, 10)});
    FireFor(WeaponType::Pistol1, 0.1f);
    EXPECT_EQ(world.log().Count("Game/BulletImpact"), 0);
}

// One scene for the target search. The situation text also becomes the test's name, so it must
// stay unique after its spaces are removed.
struct TargetCase {
    const char* situation;
    std::vector<nlohmann::json> objects;
    bool found;
};

class FindTargetTest : public game_tests::PlayerWorld,
                       public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FindTargetTest, FindsTheEnemyInTheLineOfFire) {
    world.Build(GetParam().objects);
    // The new objects get two frames in the world before the search is called directly. No shot is
    // fired.
    world.Step(2);
    const game::EnemyBase* target = controller->FindTarget();
    if (GetParam().found) {
        ASSERT_NE(target, nullptr);
        // Comparing with the named enemy rules out a result that is some other object, such as the
        // wall.
        EXPECT_EQ(target, EnemyNamed("Target"));
    } else {
        EXPECT_EQ(target, nullptr);
    }
}

// An enemy whose only collider is a child tagged as its hit zone.
nlohmann::json HitZoneEnemy() {
    nlohmann::json zone = Box("HitZone", {0.0f, 0.0f, 0.0f}, {1.0f, 2.4f, 1.0f}, 9);
    zone["tag"] = "EnemyHitZone";
    nlohmann::json enemy = Enemy("Target", {0.0f, 0.0f, 12.0f}, 2);
    // Removes the enemy's own collider, which is the first entry in its component list. If the
    // helper's component order changes, this erases the wrong component.
    enemy["components"].erase(0);
    enemy["children"] = nlohmann::json::array({zone});
    return enemy;
}

// The wall is 3.7 high and centred at 0.65, so it spans heights -1.2 to 2.5. It hides a target at
// the player's level but not one 5 units up. The target 8.6 below at distance 10 lies about 41
// degrees down, so the search must cover steep angles as well.
INSTANTIATE_TEST_SUITE_P(
    Situations, FindTargetTest,
    ::testing::Values(TargetCase{"in the open", {Enemy("Target", {0, 0, 10}, 2)}, true},
                      TargetCase{"behind a wall",
                                 {Box("Wall", {0, 0.65f, 5}, {4, 3.7f, 0.5f}, 12),
                                  Enemy("Target", {0, 0, 10}, 2)},
                                 false},
                      TargetCase{"above a wall",
                                 {Box("Wall", {0, 0.65f, 5}, {4, 3.7f, 0.5f}, 12),
                                  Enemy("Target", {0, 5, 10}, 2)},
                                 true},
                      TargetCase{"far below", {Enemy("Target", {0, -8.6f, 10}, 1)}, true},
                      TargetCase{"through its hit zone", {HitZoneEnemy()}, true},
                      TargetCase{
                          "untagged", {Enemy("Target", {0, 0, 10}, 2, "None", "Untagged")}, false},
                      TargetCase{"behind the stickman", {Enemy("Target", {0, 0, -10}, 2)}, false}),
    [](const ::testing::TestParamInfo<TargetCase>& test) {
        // GoogleTest accepts only letters, digits and underscores in such names, so "behind a
        // wall" becomes "behindawall".
        std::string name = test.param.situation;
        std::erase(name, ' ');
        return name;
    });

// --- Damage and death -----------------------------------------------------------------------

class StickmanDeathTest : public game_tests::PlayerWorld {
protected:
    // The base class builds the world first. The counter is attached afterwards, so it sees only
    // game overs raised by the test itself.
    void SetUp() override {
        PlayerWorld::SetUp();
        GameModel::GameOver.Subscribe(gameOvers, &EventCounter::Count);
    }

    // Looks the source up through the player on every call without a null check, so it may be
    // called only while the player object still exists.
    engine::AudioSource& HurtSource() {
        return *player->transform()
                    .Find("HurtSound")
                    ->gameObject()
                    .GetComponent<engine::AudioSource>();
    }

    EventCounter gameOvers;
};

TEST_F(StickmanDeathTest, HealthExactlyZeroIsStillAlive) {
    // Health starts at 1, so this brings it to exactly 0. Death needs a value below zero.
    GameModel::DamagePlayer(1.0f);
    world.Step();
    EXPECT_EQ(gameOvers.count, 0);
    EXPECT_TRUE(GameModel::Player);
    EXPECT_TRUE(HurtSource().IsPlaying());
}

TEST_F(StickmanDeathTest, DiesIntoARagdollOnceHealthIsBelowZero) {
    // The camera starts as a child of the player, which is about to be destroyed. A handle can
    // tell afterwards whether the object survived, while a raw pointer could not.
    const engine::Handle<engine::GameObject> camera(
        &player->transform().Find("Camera")->gameObject());
    GameModel::DamagePlayer(1.5f);
    // Both reports arrive without a step between them. The first takes health from 1 to -0.5 and
    // kills, so the second finds the player dead but not yet removed, and must not raise a second
    // game over or spawn another ragdoll.
    GameModel::DamagePlayer(0.1f);
    EXPECT_EQ(gameOvers.count, 1) << "a second report in the frame of death changes nothing";
    EXPECT_EQ(world.log().Count("Game/Ragdoll"), 1);
    EXPECT_TRUE(world.log().Mentions("Died"));
    world.Step();
    EXPECT_FALSE(GameModel::Player);
    ASSERT_TRUE(camera) << "the camera stays in the scene";
    // The camera has to be detached from the player, or it would be destroyed along with its
    // parent.
    EXPECT_EQ(camera->transform().Parent(), nullptr);
    EXPECT_TRUE(camera->GetComponent<engine::Camera>()->IsActiveAndEnabled());
    EXPECT_NE(world.Find("Ragdoll"), nullptr);
}

TEST_F(StickmanDeathTest, StarvingMakesNoHurtSoundButKills) {
    GameModel::DrainHealth(0.5f);
    EXPECT_FALSE(HurtSource().IsPlaying());
    // Drained health adds up over calls: 1 - 0.5 - 0.6 is -0.1, which is below zero and therefore
    // fatal.
    GameModel::DrainHealth(0.6f);
    EXPECT_EQ(gameOvers.count, 1);
}

TEST_F(StickmanDeathTest, RagdollWearsThePlayersTeam) {
    // The player was dressed in blue at start-up. A red ragdoll shows that the team is read at the
    // moment of death and not copied from what the player wears.
    GameModel::TeamIndex = 2;
    GameModel::DamagePlayer(2.0f);
    const engine::GameObject* ragdoll = world.Find("Ragdoll");
    ASSERT_NE(ragdoll, nullptr);
    const auto* renderer = ragdoll->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetMaterial()->Source(), "Team/Red");
}

TEST_F(StickmanDeathTest, SustainedDamagePlaysOneHurtSoundAtATime) {
    // The cast to a reference throws if another audio backend is in use, so the test cannot pass
    // without the recording one.
    auto& backend =
        dynamic_cast<engine::NullAudioBackend&>(engine().GetSubsystem<engine::Audio>().Backend());
    std::size_t most = 0;
    // The total damage is 120 * 0.001 = 0.12, so the player stays alive throughout. Voices are
    // counted right after each hit, before the step can finish any of them.
    for (int frame = 0; frame < 120; ++frame) {
        GameModel::DamagePlayer(0.001f);
        most = std::max(most, backend.PlayingVolumes().size());
        world.Step();
    }
    // Exactly one means that the sound was heard and that repeated hits did not stack it.
    EXPECT_EQ(most, 1u);
}

// --- Turning and clips ----------------------------------------------------------------------

float Yaw(const engine::GameObject& object) {
    // Gives the turn about the vertical axis in degrees.
    return engine::ToEulerDegrees(object.transform().Rotation()).y;
}

TEST_F(StickmanControllerTest, TurnButtonTurnsHalfWayRound) {
    // The call turns the body at once, so no step is needed before the check.
    controller->OnRotate180();
    EXPECT_NEAR(player->transform().Forward().z, -1.0f, 1e-4f);
}

TEST_F(StickmanControllerTest, TheTurnKeyTurnsOncePerPress) {
    const float before = player->transform().Forward().z;
    input().OnKeyDown("Q");
    world.Step(3);
    // A half turn negates the forward z, so the expected value comes from the heading before the
    // press.
    EXPECT_NEAR(player->transform().Forward().z, -before, 1e-3f);
}

TEST_F(StickmanControllerTest, DraggingInTheLeftHalfTurnsTheBody) {
    // The first finger rests in the right half and must be ignored, although it went down earlier
    // than the one that turns the body.
    input().OnTouchDown(1, {0.8f, 0.5f});
    input().OnTouchDown(2, {0.10f, 0.5f});
    world.Step();
    controller->OnBeginPressLR();
    input().OnTouchMove(2, {0.15f, 0.5f});
    world.Step();
    // A drag over 0.05 of the screen width gives 20 degrees, which is 400 degrees for the full
    // width.
    EXPECT_NEAR(Yaw(*player), 20.0f, 0.01f);
    controller->OnEndPressLR();
    // Once the press has ended, a further 0.25 would add 100 degrees if the finger were still
    // followed.
    input().OnTouchMove(2, {0.40f, 0.5f});
    world.Step();
    EXPECT_NEAR(Yaw(*player), 20.0f, 0.01f);
}

TEST_F(StickmanControllerTest, TouchTurnAreaHandsItsPressesToThePlayer) {
    world.Build({{{"name", "TurnArea"},
                  {"components", {{{"type", "UiButton"}}, {{"type", "TouchTurnArea"}}}}}});
    input().OnTouchDown(3, {0.20f, 0.5f});
    world.Step();
    auto& area = *world.Find("TurnArea")->GetComponent<engine::UiButton>();
    // Raising the button's event directly checks its connection to the player without depending on
    // where the button lies on screen.
    area.Pressed().Raise(engine().GetSubsystem<engine::ComponentRegistry>());
    input().OnTouchMove(3, {0.25f, 0.5f});
    world.Step();
    EXPECT_NEAR(Yaw(*player), 20.0f, 0.01f);
    area.Released().Raise(engine().GetSubsystem<engine::ComponentRegistry>());
    input().OnTouchMove(3, {0.45f, 0.5f});
    world.Step();
    EXPECT_NEAR(Yaw(*player), 20.0f, 0.01f);
}

TEST_F(StickmanControllerTest, RunningPlaysTheRunClipAtTheStickSpeedAndCostsFood) {
    input().SetAxisSource("Vertical", "test", 0.5f);
    world.Step(10);
    EXPECT_TRUE(controller->IsMoving());
    EXPECT_TRUE(clips->IsPlaying("handgun_combat_run"));
    // The clip's speed equals the stick value, so half a push plays the run at half speed.
    EXPECT_FLOAT_EQ(clips->State("handgun_combat_run")->Speed(), 0.5f);
    EXPECT_LT(GameModel::Food(), 1.0f);
    input().SetAxisSource("Vertical", "test", 0.0f);
    world.Step();
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_TRUE(clips->IsPlaying("handgun_combat_idle"));
}

TEST_F(StickmanControllerTest, TurningOnTheSpotShowsTheIdleClip) {
    world.Step(30);
    input().SetAxisSource("Horizontal", "test", 0.5f);
    // The forward value is small but not zero, so the choice of clip has to allow for a slight
    // push while turning.
    input().SetAxisSource("Vertical", "test", 0.05f);
    world.Step();
    EXPECT_TRUE(clips->IsPlaying("handgun_combat_idle"));
}

TEST_F(StickmanControllerTest, StaysOnTheGround) {
    world.StepSeconds(1.0f);
    EXPECT_NEAR(player->transform().Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(controller->cc->IsGrounded());
}

} // namespace
