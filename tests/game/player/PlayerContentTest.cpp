// The player's templates hold every name the game code asks them for.

#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/input/joystick/JoystickBodyBinding.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/model/WeaponCatalog.h"
#include "game/props/AutoDestruct.h"
#include "game/props/DestroyAfterTime.h"
#include "game/props/DestroySoundOnFinish.h"
#include "game/stickman/StickmanSounds.h"
#include "game/stickman/StickmanWeaponsView.h"
#include "game/stickman/TeamMaterialSetter.h"
#include "game/stickman/WeaponFiring.h"
#include "player/PlayerWorld.h"

#include <cmath>
#include <set>
#include <string>

namespace {

using engine::GameObject;

// Spawns the real templates and checks the parts that game code looks up by type or by child name.
// The fixtures below derive from it, so its closing check on content errors applies to them as
// well.
class PlayerContentTest : public game_tests::GameTest {
protected:
    GameObject& Spawn(std::string_view path, engine::Vec3 position = engine::Vec3(0.0f)) {
        GameObject* object = engine().GetSubsystem<engine::Resources>().Instantiate(path, position);
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr) {
            // ASSERT_NE needs a function returning void, so a missing template ends the test with
            // an exception instead of a null reference.
            throw std::runtime_error("template missing");
        }
        return *object;
    }

    void TearDown() override {
        // A test can pass all its own checks and still fail here, if loading one of its templates
        // reported an error.
        EXPECT_EQ(engine().ContentErrorCount(), 0);
        EXPECT_FALSE(world.log().Mentions("Content error"));
        // The base version prints the engine's log on failure, so it runs after the checks that
        // may cause one.
        GameTest::TearDown();
    }
};

TEST_F(PlayerContentTest, StickmanIsThePlayersBody) {
    GameObject& stickman = Spawn("Game/Stickman");
    EXPECT_TRUE(stickman.CompareTag("Player"));
    EXPECT_EQ(stickman.Layer(), 8);
    EXPECT_NE(stickman.GetComponent<engine::CharacterController>(), nullptr);
    EXPECT_NE(stickman.GetComponent<engine::JoystickBodyBinding>(), nullptr);
    EXPECT_NE(stickman.GetComponent<game::StickmanController>(), nullptr);
    EXPECT_NE(stickman.GetComponent<game::StickmanWeaponsView>(), nullptr);
    EXPECT_NE(stickman.GetComponent<game::StickmanSounds>(), nullptr);
    // One material per team, indexed by team number from 0 to 2.
    EXPECT_EQ(stickman.GetComponent<game::TeamMaterialSetter>()->_materials.size(), 3u);
    const engine::Transform* camera = stickman.transform().Find("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->gameObject().CompareTag("MainCamera"));
    EXPECT_NE(camera->gameObject().GetComponent<engine::Camera>(), nullptr);
    // The offset is measured in the stickman's own space. The directions below are in world space,
    // which agrees here because the stickman is spawned without a turn.
    EXPECT_GT(camera->LocalPosition().y, 1.0f) << "above the stickman";
    EXPECT_LT(camera->LocalPosition().z, -1.0f) << "behind it";
    EXPECT_GT(camera->Forward().z, 0.8f) << "looking ahead";
    EXPECT_LT(camera->Forward().y, 0.0f) << "and down";
}

TEST_F(PlayerContentTest, StickmanHasAGroupForEveryWeaponAndPose) {
    GameObject& stickman = Spawn("Game/Stickman");
    // Runs over the enumeration's names, so a new weapon needs a child such as WeaponGroups/Uzi
    // before this passes. The name None is included and needs a group too.
    for (const auto weapon : engine::EnumNames<game::WeaponType>::kNames) {
        const engine::Transform* group =
            stickman.transform().Find("WeaponGroups/" + std::string(weapon));
        ASSERT_NE(group, nullptr) << weapon;
        EXPECT_NE(group->gameObject().GetComponent<game::ObjectGroup>(), nullptr) << weapon;
    }
    // Arms are grouped by pose, not by weapon, so the sniper rifle and the shotgun share the group
    // for Rifle.
    for (const auto pose : engine::EnumNames<game::WeaponPose>::kNames) {
        const std::string arms =
            std::string(game::StickmanWeaponsView::kArmsPrefix) + std::string(pose);
        const engine::Transform* group = stickman.transform().Find("ArmGroups/" + arms);
        ASSERT_NE(group, nullptr) << arms;
        EXPECT_NE(group->gameObject().GetComponent<game::ObjectGroup>(), nullptr) << arms;
    }
}

TEST_F(PlayerContentTest, EveryWeaponModelHasAFiringEffect) {
    GameObject& stickman = Spawn("Game/Stickman");
    // Gathers the weapons that have a firing effect, to be compared with the full enumeration
    // afterwards.
    std::set<game::WeaponType> covered;
    for (const auto* firing : stickman.GetComponentsInChildren<game::WeaponFiring>(true)) {
        covered.insert(firing->WeaponType);
        EXPECT_NE(firing->transform().Find("MuzzleFlash"), nullptr);
        const engine::Transform* shells = firing->transform().Find("Shells");
        // The pointer is dereferenced on the next line, so a missing child has to end the test
        // here.
        ASSERT_NE(shells, nullptr);
        EXPECT_NE(shells->gameObject().GetComponent<engine::ParticleEmitter>(), nullptr);
    }
    for (const auto name : engine::EnumNames<game::WeaponType>::kNames) {
        const auto weapon = *engine::ParseEnum<game::WeaponType>(name);
        // The equality works both ways: each real weapon must be covered, and None must not be.
        EXPECT_EQ(covered.contains(weapon), weapon != game::WeaponType::None) << name;
    }
}

// Repeats the aiming test at several headings. The checks are made relative to the stickman's own
// forward direction, so a weapon that lines up only when facing world z fails at the others.
class WeaponAimTest : public PlayerContentTest, public ::testing::WithParamInterface<float> {};

TEST_P(WeaponAimTest, EveryWeaponPointsWhereTheStickmanLooks) {
    GameObject& stickman = Spawn("Game/Stickman");
    stickman.transform().SetRotation(engine::AngleAxis(GetParam(), engine::kUp));
    // Taken after the turn and used as the reference for each weapon below.
    const engine::Vec3 forward = stickman.transform().Forward();
    auto* view = stickman.GetComponent<game::StickmanWeaponsView>();
    world.Step();
    for (auto* firing : stickman.GetComponentsInChildren<game::WeaponFiring>(true)) {
        view->SetWeapon(firing->WeaponType);
        // Changing weapon also changes the pose, so ten frames pass before the model's transforms
        // are measured.
        world.Step(10);
        const engine::Transform& muzzle = *firing->transform().Find("MuzzleFlash");
        const engine::Vec3 ahead = muzzle.Position() - stickman.transform().Position();
        const auto name = engine::EnumName(firing->WeaponType);
        // Both vectors have length 1, so 0.95 allows the weapon to point about 18 degrees away
        // from the heading.
        EXPECT_GT(glm::dot(firing->transform().Forward(), forward), 0.95f) << name;
        // The projection onto the heading is the muzzle's distance ahead of the stickman, which
        // must exceed 0.6 units.
        EXPECT_GT(glm::dot(ahead, forward), 0.6f) << name << ": the muzzle is in front";
        // Accepts heights from 0.25 to 0.85 above the stickman's origin.
        EXPECT_NEAR(ahead.y, 0.55f, 0.3f) << name << ": at chest height";
    }
}

INSTANTIATE_TEST_SUITE_P(Headings, WeaponAimTest, ::testing::Values(0.0f, 90.0f, -135.0f));

TEST_F(PlayerContentTest, StickmanPlaysEveryWeaponClipOnItsOwnBones) {
    GameObject& stickman = Spawn("Game/Stickman");
    const auto* clipPlayer =
        stickman.transform().Find("Body")->gameObject().GetComponent<engine::ClipPlayer>();
    ASSERT_NE(clipPlayer, nullptr);
    // A set, because weapons share clips: the nine weapons ask for just six names, three from the
    // handgun family and three from the infantry one.
    std::set<std::string> wanted;
    for (const auto& [weapon, clips] : game::MakeWeaponAnimationDictionary()) {
        wanted.insert({clips.Shoot(), clips.Run(), clips.Idle()});
    }
    for (const std::string& clip : wanted) {
        const engine::ClipState* state = clipPlayer->State(clip);
        ASSERT_NE(state, nullptr) << clip;
        EXPECT_GT(state->Length(), 0.0f) << clip;
        // A curve names its bone by a path from the clip player's object. Each path must resolve
        // there, or that part of the clip would have nothing to move.
        for (const auto& curves : state->Clip().Curves()) {
            EXPECT_NE(clipPlayer->transform().Find(curves.path), nullptr)
                << clip << ": " << curves.path;
        }
    }
    // A shot plays once and ends, while running has to repeat for as long as the stickman moves.
    EXPECT_EQ(clipPlayer->State("handgun_combat_shoot")->Clip().Wrap(), engine::WrapMode::Once);
    EXPECT_EQ(clipPlayer->State("infantry_combat_run")->Clip().Wrap(), engine::WrapMode::Loop);
}

TEST_F(PlayerContentTest, RagdollFallsAndGoesAway) {
    // The box is 1 high and centred at -0.5, so its upper face lies at height 0, which the later
    // check on the head relies on.
    world.Build({{{"name", "Floor"},
                  {"layer", 12},
                  {"position", {0, -0.5, 0}},
                  {"components", {{{"type", "BoxCollider"}, {"size", {50, 1, 50}}}}}}});
    // Held by a handle, so the end of the test can see that the object has gone.
    const engine::Handle<GameObject> ragdoll(&Spawn("Game/Ragdoll", {0.0f, 1.4f, 0.0f}));
    EXPECT_EQ(ragdoll->GetComponent<game::TeamMaterialSetter>()->_materials.size(), 3u);
    ASSERT_NE(ragdoll->GetComponent<game::DestroyAfterTime>(), nullptr);
    const auto joints = ragdoll->GetComponentsInChildren<engine::CharacterJoint>();
    EXPECT_GE(joints.size(), 9u);
    const engine::Transform* head = ragdoll->transform().Find("Head");
    ASSERT_NE(head, nullptr);
    // Recorded before any step, as the starting height for judging the fall.
    const float headHeight = head->Position().y;
    const engine::Transform* torso = ragdoll->transform().Find("Torso");
    ASSERT_NE(torso, nullptr);
    world.StepSeconds(3.0f);
    for (const auto* joint : joints) {
        // The fall and the impact must not have pulled the body apart.
        EXPECT_TRUE(joint->IsConnected());
    }
    EXPECT_LT(head->Position().y, headHeight - 1.0f) << "fell over";
    EXPECT_GT(head->Position().y, 0.0f) << "lies on the floor";
    // The y of the up vector is the cosine of the tilt, so a value below about 0.71 means the
    // torso leans more than 45 degrees.
    EXPECT_LT(torso->Up().y, std::cos(glm::radians(45.0f))) << "tumbled off its feet";

    // It settles soon after and lies where it fell for the rest of its life, frozen, so it
    // costs the physics step nothing.
    const float lifetime = ragdoll->GetComponent<game::DestroyAfterTime>()->TimerMax;
    world.StepSeconds(1.0f);
    // Called twice, once after settling and once near the end, to show that nothing wakes the
    // bodies in between.
    const auto frozen = [&] {
        for (const auto* body : ragdoll->GetComponentsInChildren<engine::Rigidbody>()) {
            EXPECT_TRUE(body->IsFrozen()) << body->gameObject().Name();
        }
    };
    frozen();
    const engine::Vec3 lying = head->Position();
    // Four seconds have already passed, so this stops 0.1 s before the end. With a lifetime of 10
    // s it would wait 5.9 s, and the last 0.2 s would carry the clock to 10.1.
    world.StepSeconds(lifetime - 4.0f - 0.1f);
    ASSERT_TRUE(ragdoll);
    // A small drift is tolerated; only a real move of the head counts as a failure.
    EXPECT_LT(glm::distance(head->Position(), lying), 0.1f);
    frozen();
    world.StepSeconds(0.2f);
    EXPECT_FALSE(ragdoll);
}

// This body shares the player's tag, layer, controller and camera with the stickman, but must
// carry neither a weapons view nor a firing effect.
TEST_F(PlayerContentTest, SpecialCharacterIsThePlayersUnarmedBody) {
    GameObject& special = Spawn("Game/StickmanZombie");
    EXPECT_TRUE(special.CompareTag("Player"));
    EXPECT_EQ(special.Layer(), 8);
    EXPECT_NE(special.GetComponent<engine::CharacterController>(), nullptr);
    EXPECT_NE(special.GetComponent<engine::JoystickBodyBinding>(), nullptr);
    EXPECT_NE(special.GetComponent<game::StickmanSounds>(), nullptr);
    EXPECT_EQ(special.GetComponent<game::StickmanWeaponsView>(), nullptr) << "no weapons";
    EXPECT_EQ(special.GetComponentInChildren<game::WeaponFiring>(), nullptr);
    const engine::Transform* camera = special.transform().Find("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->gameObject().CompareTag("MainCamera"));
    const auto players =
        special.transform().Find("Body")->gameObject().GetComponents<engine::ClipPlayer>();
    // Two clip players sit on the same object, and both need the full set of clips, under plain
    // names without a weapon family in front.
    ASSERT_EQ(players.size(), 2u) << "upper body and legs";
    for (const engine::ClipPlayer* player : players) {
        for (const char* clip : {"Shoot", "Run", "Idle"}) {
            EXPECT_TRUE(player->HasClip(clip)) << clip;
        }
        // The attack has to end by itself, so it must not loop on either player.
        EXPECT_EQ(player->State("Shoot")->Clip().Wrap(), engine::WrapMode::Once);
        EXPECT_FLOAT_EQ(player->State("Shoot")->Length(), 0.32f) << "as long as an attack";
    }
}

// Runs the same check for each effect template listed below; a new effect is covered by adding its
// path there.
class EffectContentTest : public PlayerContentTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(EffectContentTest, EffectBurstsAndRemovesItself) {
    // The handle outlives the object, which the final check needs. The plain pointer to its
    // particles does not, so it is read only while the effect still exists.
    const engine::Handle<GameObject> effect(&Spawn(GetParam()));
    EXPECT_EQ(effect->Layer(), 10) << "effects take no impact marks";
    EXPECT_NE(effect->GetComponent<game::AutoDestruct>(), nullptr);
    const auto* particles = effect->GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(particles, nullptr);
    // Two frames are enough for a burst; an emitter that starts later would fail the next check.
    world.Step(2);
    EXPECT_FALSE(particles->Particles().empty());
    // The effect must have removed itself by now, without any call from the test.
    world.StepSeconds(2.0f);
    EXPECT_FALSE(effect);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectContentTest,
                         ::testing::Values("Game/BloodImpact", "Game/ZombieBloodImpact",
                                           "Game/BulletImpact", "Game/Pickup",
                                           "Game/WeaponPickups/SpawnPickup"));

// Runs the same check for each one-shot sound template listed below.
class SoundContentTest : public PlayerContentTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(SoundContentTest, OneShotSoundPlaysAtOnce) {
    GameObject& sound = Spawn(GetParam());
    const auto* source = sound.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Clip());
    // No frame has been stepped yet, so the sound must start as part of being instantiated.
    EXPECT_TRUE(source->IsPlaying());
    // A looping source never reaches its end, so the component that removes the object when the
    // sound finishes would have nothing to act on.
    EXPECT_FALSE(source->Loop());
    EXPECT_NE(sound.GetComponent<game::DestroySoundOnFinish>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundContentTest,
                         ::testing::Values("Sounds/Pistol", "Sounds/Shotgun"));

} // namespace
