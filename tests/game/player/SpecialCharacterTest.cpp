// The special character: close attack, healing, clips, energy ball, death and looks.

#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/StickmanControllerZombie.h"
#include "game/stickman/SpecialCharacterLook.h"
#include "player/PlayerWorld.h"
#include "support/GameWorld.h"

#include <cmath>

namespace {

using game::GameModel;
using game::StickmanControllerZombie;
using game_tests::Box;
using game_tests::Enemy;
using game_tests::EventCounter;

// The special character from its template on a floor at the origin, facing +Z, after its first
// frame, in a freshly reset team-0 match.
class SpecialCharacterTest : public game_tests::GameTest {
protected:
    // The floor box is 2 units high and centred at -2.2, so its top lies at -1.2, exactly where an
    // enemy capsule of height 2.4 centred at height 0 ends. TeamIndex is static state shared with
    // other tests, so it is set here rather than assumed.
    void SetUp() override {
        GameModel::TeamIndex = 0;
        GameModel::Reset();
        world.Build({Box("Floor", {0.0f, -2.2f, 0.0f}, {200.0f, 2.0f, 200.0f}, 12)});
        Spawn();
        world.Step();
    }

    // Refreshes all four pointers together. The look tests call it a second time after destroying
    // the first character, when the old pointers no longer refer to a living object.
    void Spawn() {
        character = engine().GetSubsystem<engine::Resources>().Instantiate("Game/StickmanZombie",
                                                                           engine::Vec3(0.0f));
        ASSERT_NE(character, nullptr);
        controller = character->GetComponent<StickmanControllerZombie>();
        ASSERT_NE(controller, nullptr);
        const engine::GameObject& body = character->transform().Find("Body")->gameObject();
        // Both players are ClipPlayer components on the same object, so they are told apart by
        // position alone: the first drives the upper body, the second the legs. The size check
        // guards the two indexed reads, and reordering the template's components would swap the
        // halves in these tests.
        ASSERT_EQ(body.Components().size(), 2u);
        top = dynamic_cast<engine::ClipPlayer*>(body.Components()[0].get());
        legs = dynamic_cast<engine::ClipPlayer*>(body.Components()[1].get());
        ASSERT_NE(top, nullptr);
        ASSERT_NE(legs, nullptr);
    }

    engine::Input& input() { return engine().GetSubsystem<engine::Input>(); }

    // Looks only at the named object itself, and gives null when either the object or its
    // EnemyBase is absent.
    game::EnemyBase* EnemyNamed(const std::string& name) {
        engine::GameObject* object = world.Find(name);
        return object != nullptr ? object->GetComponent<game::EnemyBase>() : nullptr;
    }

    // An enemy standing `distance` ahead of the character.
    game::EnemyBase& EnemyAhead(float distance, int team = 2, const char* blood = "RedBlood") {
        // The character stands at the origin facing +Z, so the distance is simply the Z
        // coordinate. The target starts with 1000 hit points, enough to survive these attacks and
        // let the tests measure small losses.
        world.Build({Enemy("Target", {0.0f, 0.0f, distance}, team, blood)});
        return *EnemyNamed("Target");
    }

    // Plain pointers, valid only while the character lives. A test that kills it checks the
    // outcome through handles, which become empty instead.
    engine::GameObject* character = nullptr;
    StickmanControllerZombie* controller = nullptr;
    engine::ClipPlayer* top = nullptr;
    engine::ClipPlayer* legs = nullptr;
};

// --- Start-up -------------------------------------------------------------------------------

TEST_F(SpecialCharacterTest, RegistersAsTheSpecialPlayer) {
    // This character fills the PlayerZombie handles and leaves Player empty, so code that looks
    // for the player through Player alone does not find it.
    EXPECT_EQ(GameModel::PlayerZombie.Get(), controller);
    EXPECT_EQ(GameModel::PlayerZombieBody.Get(), character);
    EXPECT_EQ(StickmanControllerZombie::Instance.Get(), controller);
    EXPECT_FALSE(GameModel::Player);
    EXPECT_EQ(GameModel::CurrentWeapon, game::WeaponType::None);
    EXPECT_TRUE(top->IsPlaying("Idle"));
    EXPECT_TRUE(legs->IsPlaying("Idle"));
}

// --- Close attack ---------------------------------------------------------------------------

struct ReachCase {
    const char* name;
    float distance;
    // One flag covers damage, healing and blood together: a blow has all three effects or none.
    bool lands;
};

class AttackReachTest : public SpecialCharacterTest,
                        public ::testing::WithParamInterface<ReachCase> {};

TEST_P(AttackReachTest, BlowsLandOnlyWithinFiveUnits) {
    game::EnemyBase& target = EnemyAhead(GetParam().distance);
    // Health is capped at 1, so without this wound the healing of a landed blow could not be seen.
    GameModel::DamagePlayer(0.5f);
    controller->ShootShart();
    // Six frames hold three attack checks, one every second frame. The limit itself is out of
    // reach: 4.9 lands, 5.0 does not.
    world.Step(6);
    EXPECT_EQ(target.HitPoints() < 1000.0f, GetParam().lands);
    EXPECT_EQ(GameModel::Health() > 0.5f, GetParam().lands);
    EXPECT_EQ(world.log().Count("Game/BloodImpact") > 0, GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(Distances, AttackReachTest,
                         ::testing::Values(ReachCase{"Within", 4.9f, true},
                                           ReachCase{"AtFive", 5.0f, false},
                                           ReachCase{"Far", 12.0f, false}),
                         game_tests::CaseName());

TEST_F(SpecialCharacterTest, HumanTargetsTakeThreeTimesTheDamageOfMonsters) {
    game::EnemyBase& target = EnemyAhead(3.0f, 1);
    controller->ShootShart();
    // Ten frames stay well inside one attack, which lasts a third of a second or about 20 frames,
    // so both measurements cover the same number of checks.
    world.Step(10);
    const float humanLoss = 1000.0f - target.HitPoints();
    // Only the team changes, so the same body at the same distance is compared. Team 0 is also the
    // character's own side, which means its blows hurt that side too.
    target.Team = 0;
    const float before = target.HitPoints();
    controller->ShootShart();
    world.Step(10);
    const float monsterLoss = before - target.HitPoints();
    // A check every second frame at 60 frames per second: five per ten frames.
    EXPECT_NEAR(monsterLoss, 5 * 10.0f / 60.0f, 1e-3f);
    // Each check takes 10/60 from a monster, about 0.833 over five checks, and three times that,
    // 2.5, from a human. The tolerance leaves room for the rounding of small subtractions from a
    // float near 1000.
    EXPECT_NEAR(humanLoss, 3 * monsterLoss, 1e-3f);
}

TEST_F(SpecialCharacterTest, ThreeLandedChecksHealFromHalfToFull) {
    EnemyAhead(2.0f);
    GameModel::DamagePlayer(0.5f);
    controller->ShootShart();
    // Two frames make one check, worth 10/60 of health: 0.5 becomes about 0.667. The next four
    // frames add two more checks, through 0.833 to 1.0.
    world.Step(2);
    EXPECT_NEAR(GameModel::Health(), 0.5f + 10.0f / 60.0f, 1e-4f);
    world.Step(4);
    EXPECT_FLOAT_EQ(GameModel::Health(), 1.0f) << "capped at full health";
}

TEST_F(SpecialCharacterTest, HeldFireEndsTheAttackAfterAThirdOfASecond) {
    game::EnemyBase& target = EnemyAhead(2.0f);
    input().OnKeyDown("Z");
    world.Step();
    EXPECT_TRUE(controller->IsShooting());
    // With the first step this makes about 19 frames, just short of the 20 an attack lasts; the
    // next 0.05 seconds pass that mark. Holding the key does not start another attack, so the hit
    // points must then stay unchanged for half a second.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(controller->IsShooting());
    world.StepSeconds(0.05f);
    EXPECT_FALSE(controller->IsShooting()) << "the key is still held";
    const float afterAttack = target.HitPoints();
    world.StepSeconds(0.5f);
    EXPECT_EQ(target.HitPoints(), afterAttack);
    input().OnKeyUp("Z");
    world.Step();
    // A different key from the first press, which shows that both fire. The frame stepped after
    // the release lets the input register the key as up before the new press.
    input().OnKeyDown("Left Ctrl");
    world.Step();
    EXPECT_TRUE(controller->IsShooting()) << "each press starts a new attack";
    // Only one frame into the new attack, far from its normal end, so the stop can come only from
    // the release.
    input().OnKeyUp("Left Ctrl");
    world.Step();
    EXPECT_FALSE(controller->IsShooting()) << "releasing ends it at once";
}

struct BloodCase {
    const char* name;
    const char* bloodType;
    const char* effect;
};

class SpecialBloodTest : public SpecialCharacterTest,
                         public ::testing::WithParamInterface<BloodCase> {};

TEST_P(SpecialBloodTest, BloodAppearsAtTheTargetsBloodPoint) {
    game::EnemyBase& target = EnemyAhead(3.0f, 2, GetParam().bloodType);
    // Placed off the target's own position of (0, 0, 3), so an effect spawned at the enemy's
    // origin instead of its BloodPoint fails the distance check.
    engine::GameObject& point = world.Create("BloodPoint", {0.5f, 1.7f, 3.0f});
    target.BloodPoint = engine::Handle<engine::GameObject>(point);
    controller->ShootShart();
    // Two frames allow a single check, enough for one blow and its effect.
    world.Step(2);
    EXPECT_LT(target.HitPoints(), 1000.0f);
    // Every known effect is looked up, so a wrong extra one fails as surely as a missing one. In
    // the None case all three must be absent although the blow still takes hit points.
    for (const char* effect : {"BloodImpact", "ZombieBloodImpact", "BulletImpact"}) {
        engine::GameObject* spawned = world.Find(effect);
        // The null test must come first, because a std::string cannot be compared with a null
        // character pointer.
        const bool expected =
            GetParam().effect != nullptr && std::string(effect) == GetParam().effect;
        ASSERT_EQ(spawned != nullptr, expected) << effect;
        if (spawned != nullptr) {
            EXPECT_NEAR(
                glm::distance(spawned->transform().Position(), point.transform().Position()), 0.0f,
                1e-4f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BloodTypes, SpecialBloodTest,
                         ::testing::Values(BloodCase{"Red", "RedBlood", "BloodImpact"},
                                           BloodCase{"Zombie", "ZombieBlood", "ZombieBloodImpact"},
                                           BloodCase{"None", "None", nullptr}),
                         game_tests::CaseName());

// --- Clips ----------------------------------------------------------------------------------

TEST_F(SpecialCharacterTest, UpperBodyFinishesTheAttackWhileTheLegsStartRunning) {
    // The clips switch inside this call, so they can be checked before any frame has passed.
    controller->ShootShart();
    EXPECT_TRUE(top->IsPlaying("Shoot"));
    EXPECT_TRUE(legs->IsPlaying("Shoot")) << "a standing attack uses the whole body";
    world.Step();
    input().SetAxisSource("Vertical", "test", 1.0f);
    world.Step();
    EXPECT_TRUE(legs->IsPlaying("Shoot")) << "the first legs request still sees a standstill";
    // The legs pick their clip from movement seen earlier, so the switch to Run takes one frame
    // more than the input. Changing the order of movement and clip requests in the controller
    // would shift this count.
    world.Step();
    EXPECT_TRUE(legs->IsPlaying("Run"));
    EXPECT_TRUE(top->IsPlaying("Shoot")) << "a running attack clip is never cut off";
    // Longer than the third of a second an attack lasts, so the upper body is free to take up the
    // running clip.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(top->IsPlaying("Run")) << "once the attack is over the upper body runs too";
    EXPECT_TRUE(controller->IsMoving());
    // Movement costs food, which the test expects to have dropped below its full value of 1.
    EXPECT_LT(GameModel::Food(), 1.0f);
    input().SetAxisSource("Vertical", "test", 0.0f);
    world.Step();
    EXPECT_TRUE(top->IsPlaying("Idle"));
    EXPECT_TRUE(legs->IsPlaying("Idle"));
}

TEST_F(SpecialCharacterTest, HalvesOfTheBodyMoveWithTheirOwnClips) {
    // One bone from each half of the body: the arm follows the upper clip player, the leg the
    // lower one. Both are references to live transforms, so their rotations change as frames pass.
    const engine::Transform& arm =
        *character->transform().Find("Body/Hips/Spine/Chest/ArmsNoWeapon/RightUpperArm");
    const engine::Transform& leg = *character->transform().Find("Body/Hips/LeftUpperLeg");
    input().SetAxisSource("Vertical", "test", 1.0f);
    world.Step(2);
    controller->ShootShart();
    // This wait and the next add up to 0.2 seconds, so both poses are taken while the attack is
    // still running.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(top->IsPlaying("Shoot"));
    EXPECT_TRUE(legs->IsPlaying("Run"));
    // Copies are needed here, since the transforms are about to move on.
    const engine::Quat legPose = leg.LocalRotation();
    const engine::Quat armPose = arm.LocalRotation();
    world.StepSeconds(0.1f);
    // Multiplying by the inverse of the old pose leaves only the rotation made since then; its
    // angle is near zero for a bone that stood still. The threshold of 0.01 radians is about half
    // a degree.
    EXPECT_GT(glm::angle(leg.LocalRotation() * glm::inverse(legPose)), 0.01f) << "legs run";
    EXPECT_GT(glm::angle(arm.LocalRotation() * glm::inverse(armPose)), 0.01f) << "arms strike";
    EXPECT_FALSE(world.log().Mentions("Animation: no object"));
}

// --- Energy ball ----------------------------------------------------------------------------

TEST_F(SpecialCharacterTest, EnergyBallLeavesFacingWhereTheCharacterFaces) {
    // Turned away from the starting direction, so a ball that merely flew along the world's +Z
    // would fail.
    character->transform().RotateWorld(90.0f, engine::kUp);
    controller->OnRobotShootStart();
    engine::GameObject* ball = world.Find("EnergyBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(glm::distance(ball->transform().Position(), character->transform().Position()),
                0.0f, 1e-4f);
    // Both directions have unit length, so a dot product of 1 means they are the same.
    EXPECT_NEAR(glm::dot(ball->transform().Forward(), character->transform().Forward()), 1.0f,
                1e-4f);
    world.StepSeconds(0.5f);
    const engine::Vec3 travel = ball->transform().Position() - character->transform().Position();
    // Only the distance along the facing direction counts: more than 5 units in half a second, an
    // average above 10 units per second.
    EXPECT_GT(glm::dot(travel, character->transform().Forward()), 5.0f) << "it flies ahead";
}

// --- Death ----------------------------------------------------------------------------------

TEST_F(SpecialCharacterTest, DiesIntoItsOwnRagdollOnceHealthIsBelowZero) {
    EventCounter gameOvers;
    GameModel::GameOver.Subscribe(gameOvers, &EventCounter::Count);
    // Taken while the character still exists, because the path is searched from it; the handle
    // then tells whether the camera outlived its former parent.
    const engine::Handle<engine::GameObject> camera(
        &character->transform().Find("Camera")->gameObject());
    GameModel::DamagePlayer(1.0f);
    EXPECT_EQ(gameOvers.count, 0) << "health exactly 0 is still alive";
    GameModel::DamagePlayer(0.1f);
    // Health falls from 1 to 0, then to -0.1, where death happens. This further hit finds the
    // character already dead and must not raise GameOver or spawn a ragdoll again.
    GameModel::DamagePlayer(0.1f);
    EXPECT_EQ(gameOvers.count, 1);
    EXPECT_EQ(world.log().Count("Game/RagdollZombie"), 1);
    // The longer ragdoll path contains this one, so the zero holds only because the log counts
    // whole names.
    EXPECT_EQ(world.log().Count("Game/Ragdoll"), 0);
    EXPECT_TRUE(world.log().Mentions("Died"));
    // The handles are checked after a frame, which gives the character's destruction time to take
    // effect.
    world.Step();
    EXPECT_FALSE(GameModel::PlayerZombie);
    EXPECT_FALSE(GameModel::PlayerZombieBody);
    ASSERT_TRUE(camera) << "the camera stays in the scene";
    // No parent means the camera was detached before the character went, not merely kept alive
    // with it.
    EXPECT_EQ(camera->transform().Parent(), nullptr);
    EXPECT_NE(world.Find("RagdollZombie"), nullptr);
}

// --- Looks ----------------------------------------------------------------------------------

struct LookCase {
    const char* name;
    game::SpecialCharacterLook look;
    const char* material;
    const char* part;
    // The corpse is the zombie enemies'; the zombie look keeps its colours.
    const char* corpseHead;
    const char* corpseLeg;
};

class SpecialLookTest : public SpecialCharacterTest,
                        public ::testing::WithParamInterface<LookCase> {};

TEST_P(SpecialLookTest, ChosenLookDressesTheCharacterAndItsRagdoll) {
    // SetUp has already spawned a character with the earlier look, so the choice is stored first
    // and a new character is built to pick it up.
    game::ChooseSpecialCharacterLook(engine().GetSubsystem<engine::SettingsStore>(),
                                     GetParam().look);
    engine().Destroy(*character);
    // Lets the old character disappear before its successor registers in the same GameModel
    // handles.
    world.Step();
    Spawn();
    world.Step();
    // Expects the path to lead to a child with a MeshRenderer and a material, as none of these
    // steps is checked for null.
    const auto material = [](const engine::GameObject& object, const std::string& path) {
        return object.transform()
            .Find(path)
            ->gameObject()
            .GetComponent<engine::MeshRenderer>()
            ->GetMaterial()
            ->Source();
    };
    EXPECT_EQ(material(*character, "Body/Hips/Spine/Chest/Head/HeadMesh"), GetParam().material);
    for (const char* part : {"ZombieRags", "RobotVisor", "HeroCape"}) {
        const engine::Transform* found = nullptr;
        for (const char* bone : {"Body/Hips/Spine/Chest/", "Body/Hips/Spine/Chest/Head/"}) {
            // An accessory may hang from the chest or from the head. Both places are tried, and
            // the first hit is kept.
            found =
                found != nullptr ? found : character->transform().Find(bone + std::string(part));
        }
        ASSERT_NE(found, nullptr) << part;
        // All three accessories exist in every look; just the matching one is switched on.
        EXPECT_EQ(found->gameObject().ActiveSelf(), std::string(part) == GetParam().part) << part;
    }
    const float healthBefore = GameModel::Health();
    // Zero health still counts as alive, so the extra 0.5 takes it clearly below: from 1, a hit of
    // 1.5 leaves -0.5. The ragdoll is found without stepping a frame, so it is created during the
    // hit itself.
    GameModel::DamagePlayer(healthBefore + 0.5f);
    const engine::GameObject* ragdoll = world.Find("RagdollZombie");
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(material(*ragdoll, "Head/Mesh"), GetParam().corpseHead);
    EXPECT_EQ(material(*ragdoll, "LeftUpperLeg/Mesh"), GetParam().corpseLeg);
}

// The zombie look wears one material alive and others as a corpse, with separate head and leg
// colours. The other two looks carry their living material over to both corpse parts.
INSTANTIATE_TEST_SUITE_P(
    Looks, SpecialLookTest,
    ::testing::Values(LookCase{"Zombie", game::SpecialCharacterLook::Zombie, "Special/ZombieSkin",
                               "ZombieRags", "Zombie/Skin", "Zombie/Trousers"},
                      LookCase{"Robot", game::SpecialCharacterLook::Robot, "Special/RobotMetal",
                               "RobotVisor", "Special/RobotMetal", "Special/RobotMetal"},
                      LookCase{"Superhero", game::SpecialCharacterLook::Superhero,
                               "Special/HeroSuit", "HeroCape", "Special/HeroSuit",
                               "Special/HeroSuit"}),
    game_tests::CaseName());

} // namespace
