/*
 * Tests small scene components one at a time: timers, movement, blinking eyes, costume and debug
 * buttons, random sounds, scrolling textures, triggers and objects that turn to the player. Each
 * test builds a scene from JSON, steps it with a chosen frame time and checks the objects,
 * materials or recorded GUI calls. Components refer to each other by the ids in the JSON, so those
 * must match within a scene. Buttons are drawn anew as the world steps, so a click needs a step
 * afterwards to take effect.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/props/AnimationTrigger.h"
#include "game/props/BlinkImageSequenceEye.h"
#include "game/props/BlinksImageSequenceController.h"
#include "game/props/DestroyOnAnimationFinished.h"
#include "game/props/LookAtStickman.h"
#include "support/GameWorld.h"

#include <cmath>
#include <string>

namespace {

using engine::Vec3;
using nlohmann::json;

// The same list is given to the eye and used for the expected texture paths, so the two cannot
// drift apart.
constexpr const char* kBlinkImages[] = {"Images/Stickman/Blink0.png", "Images/Stickman/Blink1.png",
                                        "Images/Stickman/Blink2.png"};

class ScenePropsTest : public game_tests::GameTest {
protected:
    // Gives access to the recorded draw calls and to simulated clicks. The cast throws if the UI
    // runs on a different GUI.
    engine::RecordingGui& Gui() {
        return dynamic_cast<engine::RecordingGui&>(engine().GetSubsystem<engine::UiSystem>().Gui());
    }
    // The id belongs to the renderer component and not to its object, because costumes refer to
    // renderers directly.
    static json Renderer(int id, const char* material = "Team/Red") {
        return {{"type", "MeshRenderer"}, {"id", id}, {"mesh", "Box"}, {"material", material}};
    }
};

TEST_F(ScenePropsTest, DeactivateAfterTimeRunsAFullSpellAfterEachActivation) {
    world.Build({{{"name", "Flash"},
                  {"components", {{{"type", "DeactivateAfterTime"}, {"_deactivateTime", 0.5}}}}}});
    engine::GameObject* flash = world.Find("Flash");
    // Frames of 0.25 s add up exactly in floating point, which lets the test sit right on the
    // limit: two frames give 0.5 s, which is not yet over it, and the third gives 0.75 s.
    world.Step(2, 0.25f);
    EXPECT_TRUE(flash->ActiveSelf()) << "0.5 s is not more than 0.5 s";
    world.Step(1, 0.25f);
    EXPECT_FALSE(flash->ActiveSelf());
    // The timer must start again from zero. If it kept its old time, the object would vanish in
    // the next frame.
    flash->SetActive(true);
    world.Step(2, 0.25f);
    EXPECT_TRUE(flash->ActiveSelf());
    world.Step(1, 0.25f);
    EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(ScenePropsTest, MotionFollowsTheChosenAxesAndTurnsAboutTheObjectsOwn) {
    const auto mover = [](const char* name, const char* space) {
        return json{{"name", name},
                    {"rotation", {0, 90, 0}},
                    {"components",
                     {{{"type", "MoveTransform"}, {"_direction", {0, 0, 2}}, {"_space", space}}}}};
    };
    world.Build(
        {mover("Own", "Self"),
         mover("World", "World"),
         {{"name", "Fan"}, {"components", {{{"type", "Rotate"}, {"_vector", {0, 45, 0}}}}}}});
    // Four frames of 0.25 s make one second, so the results equal the speeds: 2 units of movement
    // and 45 degrees of turn.
    world.Step(4, 0.25f);
    const Vec3 own = world.Find("Own")->transform().Position();
    const Vec3 worldMoved = world.Find("World")->transform().Position();
    // Turned by 90 degrees about the vertical, the object's own z axis points along the world's x
    // axis. The same direction in world space still leads along z.
    EXPECT_NEAR(own.x, 2.0f, 1e-4f) << "its forward is the world's +x";
    EXPECT_NEAR(own.z, 0.0f, 1e-4f);
    EXPECT_NEAR(worldMoved.z, 2.0f, 1e-4f);
    EXPECT_NEAR(engine::ToEulerDegrees(world.Find("Fan")->transform().Rotation()).y, 45.0f, 1e-3f);
}

TEST_F(ScenePropsTest, AnEyeIsInvisibleUntilPlayedAndASecondBlinkShowsItsFirstImageOneFrame) {
    json eye{{"type", "BlinkImageSequenceEye"},
             {"_eyeAnimationSequence", kBlinkImages},
             {"_timePerFrame", 0.1}};
    world.Build({{{"name", "Eye"}, {"components", {Renderer(1), eye}}}});
    auto* blink = world.Find("Eye")->GetComponent<game::BlinkImageSequenceEye>();
    auto* renderer = world.Find("Eye")->GetComponent<engine::MeshRenderer>();
    // One frame without a blink lets the component start and hide the renderer.
    world.Step(1, 0.06f);
    EXPECT_FALSE(renderer->Enabled());
    blink->Play();
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_EQ(renderer->GetMaterial()->mainTexture.path, kBlinkImages[0]);
    // Two frames make 0.12 s, which passes the 0.1 s of the first image but not the 0.2 s at which
    // the third would appear.
    world.Step(2, 0.06f);
    EXPECT_EQ(blink->ImageIndex(), 1);
    EXPECT_EQ(renderer->GetMaterial()->mainTexture.path, kBlinkImages[1]);
    // Six frames since Play() make 0.36 s, more than the 0.3 s that three images last.
    world.Step(4, 0.06f);
    EXPECT_FALSE(renderer->Enabled()) << "past the last image it hides again";
    blink->Play();
    world.Step(1, 0.06f);
    // A timer starting from zero would need two frames of 0.06 s to pass 0.1 s. Reaching the
    // second image after one shows that at least 0.04 s was carried over.
    EXPECT_EQ(blink->ImageIndex(), 1) << "the frame timer kept its time from the last blink";
}

// Half of the longest interval, 3, is 1.5, and its whole part is 1, so intervals have to lie
// between 1 and 3.
TEST_F(ScenePropsTest, BlinksComeBetweenTheWholeHalfAndTheLongestInterval) {
    world.Build(
        {{{"name", "Face"},
          {"components", {{{"type", "BlinksImageSequenceController"}, {"_maxInterval", 3}}}}}});
    auto* face = world.Find("Face")->GetComponent<game::BlinksImageSequenceController>();
    // Both starting values lie outside the expected range, so the first interval replaces them.
    float shortest = 10.0f;
    float longest = 0.0f;
    for (int blink = 0; blink < 200; ++blink) {
        // A frame of zero length lets the component run without using up any of the interval.
        world.Step(1, 0.0f);
        shortest = std::min(shortest, face->TimeToNextBlink());
        longest = std::max(longest, face->TimeToNextBlink());
        // Start() is called by hand to draw a new interval.
        face->Start();
    }
    EXPECT_GE(shortest, 1.0f);
    // This limit and the one at 2.7 check that the draws come close to both ends of the range.
    // With 200 draws a miss by chance is extremely unlikely.
    EXPECT_LT(shortest, 1.3f);
    EXPECT_LE(longest, 3.0f);
    EXPECT_GT(longest, 2.7f);
}

TEST_F(ScenePropsTest, CostumeButtonsStackAndDressTheCharacter) {
    // Describes one costume with its material and the single special renderer it shows, given by
    // that renderer's id.
    const auto costume = [](int id, const char* name, const char* material, int special) {
        return json{{"id", id},
                    {"name", name},
                    {"components",
                     {{{"type", "FairyCostumeSettings"},
                       {"CostumeMaterial", material},
                       {"SpecialRenderers", {{{"ref", special}}}}}}}};
    };
    // The wardrobe dresses renderer 2 in the costume's material and switches the special renderers
    // 4 and 6. Witch and Knight share the hat, renderer 6.
    world.Build({{{"id", 1}, {"name", "Body"}, {"components", {Renderer(2)}}},
                 {{"id", 3}, {"name", "Wings"}, {"components", {Renderer(4)}}},
                 {{"id", 5}, {"name", "Hat"}, {"components", {Renderer(6)}}},
                 costume(10, "Fairy", "Team/Blue", 4),
                 costume(11, "Witch", "Team/Red", 6),
                 costume(12, "Knight", "Team/Special", 6),
                 {{"name", "Wardrobe"},
                  {"components",
                   {{{"type", "FairyCostumes"},
                     {"_renderers", {{{"ref", 2}}}},
                     {"_specialRenderers", {{{"ref", 4}}, {{"ref", 6}}}},
                     {"_costumes", {{{"ref", 10}}, {{"ref", 11}}, {{"ref", 12}}}},
                     {"_screenPos", {20, 40}}}}}}});
    world.Step();
    const auto* body = world.Find("Body")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(body->GetMaterial()->Source(), "Team/Blue") << "the first costume from the start";
    // Buttons are 30 high and stacked without a gap from y = 40, which gives 40, 70 and 100.
    for (auto [name, y] : {std::pair{"Fairy", 40.0f}, {"Witch", 70.0f}, {"Knight", 100.0f}}) {
        ASSERT_NE(Gui().FindCall(name), nullptr) << name;
        EXPECT_EQ(Gui().FindCall(name)->rect, (engine::Rect{20, y, 250, 30})) << name;
    }
    Gui().Click("Witch");
    world.Step();
    EXPECT_EQ(body->GetMaterial()->Source(), "Team/Red");
    // Witch lists only the hat, so the wings shown for the first costume have to be switched off
    // again.
    EXPECT_FALSE(world.Find("Wings")->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_TRUE(world.Find("Hat")->GetComponent<engine::MeshRenderer>()->Enabled());
}

TEST_F(ScenePropsTest, ObjectButtonsShowAndToggleTheObjectsState) {
    world.Build({{{"id", 1}, {"name", "Door"}},
                 {{"name", "Tools"},
                  {"components",
                   {{{"type", "EnableDisableObjects"},
                     {"_gameObjects", {{{"ref", 1}}}},
                     {"_screenPos", {5, 5}}}}}}});
    engine::GameObject* door = world.Find("Door");
    world.Step();
    ASSERT_NE(Gui().FindCall("Door = True"), nullptr);
    EXPECT_EQ(Gui().FindCall("Door = True")->rect, (engine::Rect{5, 5, 190, 20}));
    Gui().Click("Door = True");
    // The label contains the state. The first frame still draws "Door = True" and handles the
    // click, and the second draws the new label.
    world.Step(2);
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_NE(Gui().FindCall("Door = False"), nullptr);
}

TEST_F(ScenePropsTest, AnimationButtonsWrapAfterTwentyFiveRowsAndPlayTheClipPressed) {
    json clips = json::array();
    // With 28 clips and one hidden, 27 buttons remain, two more than the 25 rows of a column.
    for (int i = 0; i < 28; ++i) {
        clips.push_back({{"name", "Clip" + std::to_string(i)},
                         {"clip", "Animations/Stickman/handgun_combat_idle"}});
    }
    world.Build({{{"id", 1},
                  {"name", "Hero"},
                  {"components", {{{"type", "ClipPlayer"}, {"id", 2}, {"clips", clips}}}}},
                 {{"name", "Previewer"},
                  {"components",
                   {{{"type", "AnimationButtons"},
                     {"characterAnimation", {{"ref", 2}}},
                     {"hiddenAnimsList", {"Clip1"}},
                     {"horizontalButtonOffset", 300}}}}}});
    world.Step();
    EXPECT_EQ(Gui().FindCall("Clip1"), nullptr) << "hidden";
    // Hidden clips take up no row. Clip0 is in row 0 and Clip2 moves up into row 1, at y = 20.
    EXPECT_EQ(Gui().FindCall("Clip2")->rect, (engine::Rect{300, 20, 190, 20}));
    EXPECT_EQ(Gui().FindCall("Clip25")->rect.y, 480.0f) << "the 25th shown clip, row 24";
    EXPECT_EQ(Gui().FindCall("Clip26")->rect.y, 0.0f) << "the 26th lies over the first";
    // Only the last two buttons lie over earlier ones, in rows 0 and 1. Clip7 is in row 6, so
    // nothing covers it.
    Gui().Click("Clip7");
    world.Step();
    const auto* player = world.Find("Hero")->GetComponent<engine::ClipPlayer>();
    EXPECT_TRUE(player->IsPlaying("Clip7"));
    // The pressed clip also becomes the default clip, in addition to being played.
    EXPECT_EQ(player->DefaultClip(), "Clip7");
}

TEST_F(ScenePropsTest, RandomSoundsPlayOneOfTheirClips) {
    const json clips{"Sounds/Punch.wav", "Sounds/Hurt.wav"};
    world.Build(
        {{{"name", "Once"},
          {"components",
           {{{"type", "AudioSource"}, {"id", 1}, {"playOnAwake", false}},
            {{"type", "PlayRandomSound"}, {"_audioSource", {{"ref", 1}}}, {"_clips", clips}}}}},
         {{"name", "Mumble"},
          {"components",
           {{{"type", "AudioSource"}, {"id", 2}, {"playOnAwake", false}},
            {{"type", "ZombieIdleSounds"}, {"_audioSource", {{"ref", 2}}}, {"_clips", clips}}}}}});
    world.Step();
    for (const char* name : {"Once", "Mumble"}) {
        const auto* source = world.Find(name)->GetComponent<engine::AudioSource>();
        EXPECT_TRUE(source->IsPlaying()) << name;
        EXPECT_NE(source->Clip(), nullptr) << name;
    }
    // Stopping the source stands in for a clip that has ended. One frame later the idle sounds
    // must have started another.
    world.Find("Mumble")->GetComponent<engine::AudioSource>()->Stop();
    world.Step();
    EXPECT_TRUE(world.Find("Mumble")->GetComponent<engine::AudioSource>()->IsPlaying())
        << "the idle sounds never stop";
}

TEST_F(ScenePropsTest, ScrollingTextureOffsetGrowsWithGameTimeOnEverySurfaceOfItsMaterial) {
    world.Build({{{"name", "Belt"},
                  {"components",
                   {Renderer(1, "Menu/Stripes"),
                    {{"type", "AnimatedUVs"},
                     {"uvAnimationRate", {0.5, -1}},
                     {"_material", "Menu/Stripes"}}}}}});
    world.Step(4, 0.25f);
    // One second has passed by now, giving offsets equal to the rates. The four frames at time
    // scale zero must add nothing, or the offsets would double.
    engine().time().SetTimeScale(0.0f);
    world.Step(4, 0.25f);
    // The offset is read through the renderer, although the component names the material itself,
    // so both have to share one material.
    const auto& material = *world.Find("Belt")->GetComponent<engine::MeshRenderer>()->GetMaterial();
    EXPECT_NEAR(material.mainTextureOffset.x, 0.5f, 1e-5f);
    EXPECT_NEAR(material.mainTextureOffset.y, -1.0f, 1e-5f);
}

TEST_F(ScenePropsTest, TriggerWakesItsAnimationOnceAndAnimationEndRemovesTheWholeEffect) {
    world.Build(
        {{{"id", 1},
          {"name", "Gate"},
          {"components",
           {{{"type", "Animator"}, {"id", 2}},
            {{"type", "AnimationTrigger"}, {"_animator", {{"ref", 2}}}}}}},
         {{"name", "Visitor"}, {"components", {{{"type", "BoxCollider"}}}}},
         {{"name", "Effect"},
          {"children",
           {{{"name", "Animated"}, {"components", {{{"type", "DestroyOnAnimationFinished"}}}}}}}}});
    world.Step();
    auto* animator = world.Find("Gate")->GetComponent<engine::Animator>();
    // The trigger switches the animator off at start-up, so that it waits for the first visitor.
    EXPECT_FALSE(animator->Enabled());
    // The callback is called directly, so the test needs no moving bodies or overlapping
    // colliders.
    world.Find("Gate")->GetComponent<game::AnimationTrigger>()->OnTriggerEnter(
        *world.Find("Visitor")->GetComponent<engine::BoxCollider>());
    world.Step();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(world.Find("Gate")->GetComponent<game::AnimationTrigger>(), nullptr) << "it leaves";

    // The object is about to be destroyed, so a handle is used, which turns false once it is gone.
    const engine::Handle<engine::GameObject> effect(world.Find("Effect"));
    // The component sits on the child, but the parent has to go too, since the whole effect is
    // meant to disappear.
    effect->transform()
        .Find("Animated")
        ->gameObject()
        .GetComponent<game::DestroyOnAnimationFinished>()
        ->OnFinished();
    world.Step();
    EXPECT_FALSE(effect);
}

TEST_F(ScenePropsTest, LookAtStickmanTurnsOnlyAboutTheVerticalTowardsThePlayer) {
    // The player is spawned before the turret because the component removes itself when it finds
    // no player.
    engine::GameObject* player =
        game::ObjectFactory::Spawn(game::ObjectFactory::kStickmanPath, Vec3(4.0f, 1.2f, 0.0f));
    ASSERT_NE(player, nullptr);
    world.Step();
    ASSERT_TRUE(game::GameModel::Player);
    world.Build({{{"name", "Turret"},
                  {"position", {0, 6, 0}},
                  {"components", {{{"type", "LookAtStickman"}}}}}});
    world.Step(2);
    const engine::Transform& turret = world.Find("Turret")->transform();
    const Vec3 forward = turret.Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "upright, however high above the player";
    // The player is 4 units along x and 4.8 below. With the height left out, the direction is (4,
    // 0, 0), which normalises to a forward x of 1.
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}

TEST_F(ScenePropsTest, LookAtStickmanLeavesWhenThereIsNoStandardPlayer) {
    world.Build({{{"name", "Guard"}, {"components", {{{"type", "LookAtStickman"}}}}}});
    world.Step(2);
    // Only the component is removed. The object itself stays and can still be found by name.
    EXPECT_EQ(world.Find("Guard")->GetComponent<game::LookAtStickman>(), nullptr);
}

} // namespace
