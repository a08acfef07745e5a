/*
 * Drives an Animator through a small state machine loaded from JSON and checks its states, times,
 * poses and log lines. The fixture writes a clip, a controller and a prefab into the temporary
 * assets folder, instantiates the prefab and keeps pointers to the object and its Animator. Each
 * test then fires triggers or calls Play, steps the world by a fixed frame time and reads the
 * result from the animator, the "Arm" child or the log.
 */
#include "engine/animation/Animator.h"

#include "AnimationTestWorld.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"

namespace {

using animation_testing::AnimationTest;
using engine::Animator;

// A power of two, so sums of steps are exact in a float: four steps are 0.5 s, eight are the whole
// PopUp clip.
constexpr float kDt = 0.125f;

// A dummy that waits hidden, pops up on "ClickTrigger", then idles; "Fall" topples it from
// any state.
constexpr const char* kDummyController = R"({
  "default": "Hidden",
  "states": [{"name": "Hidden", "duration": 0},
             {"name": "PopUp", "clip": "Animations/PopUp"},
             {"name": "Idle", "duration": 1},
             {"name": "Down", "clip": "Animations/PopUp", "speed": 2}],
  "transitions": [{"from": "Hidden", "to": "PopUp", "trigger": "ClickTrigger"},
                  {"from": "PopUp", "to": "Idle", "exitTime": 1},
                  {"from": "*", "to": "Down", "trigger": "Fall"}]})";

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        assets.Write("Animations/PopUp.json", SlideClip(1.0f, "Once"));
        assets.Write("Animators/Dummy.json", kDummyController);
        // The child must be called "Arm" because the clip's curve finds its target by that path.
        // The EventReceiver takes the clip's "OnFinished" event.
        assets.Write("Resources/Props/Dummy.json", R"({"object": {"name": "Dummy",
            "children": [{"name": "Arm"}],
            "components": [{"type": "EventReceiver"},
                           {"type": "Animator", "controller": "Animators/Dummy"}]}})");
        // Instantiating reads the prefab, which leads to the controller and the clip, so all three
        // files have to be written first.
        dummy = engine().GetSubsystem<engine::Resources>().Instantiate("Props/Dummy", {});
        animator = dummy->GetComponent<Animator>();
    }

    // Reads the dummy's own arm; the fixture's ArmX() reads the one below "Body", which this
    // animator does not move.
    float DummyArmX() { return dummy->transform().Find("Arm")->LocalPosition().x; }

    engine::GameObject* dummy = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerStartsAStateAndItsEndLeadsToTheNext) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(engine().ContentErrorCount(), 0);
    // Hidden has a duration of 0 but no exitTime transition, so time alone never leaves it.
    world->Step(4, kDt);
    EXPECT_TRUE(animator->IsInState("Hidden"));

    ASSERT_TRUE(engine().GetSubsystem<engine::ComponentRegistry>().Call(
        *animator, "SetTrigger", std::string("ClickTrigger")))
        << "content can fire triggers";
    // Four steps are 0.5 s of a 1 s clip: normalized time 0.5, and x halfway from 0 to 10.
    world->Step(4, kDt);
    EXPECT_TRUE(animator->IsInState("PopUp"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(DummyArmX(), 5.0f);
    EXPECT_FALSE(animator->IsTriggerSet("ClickTrigger")) << "the transition used it up";

    // The next 0.5 s brings PopUp to its exitTime of 1. The event sits at that same moment and
    // must still fire although the state is left.
    world->Step(4, kDt);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(dummy->GetComponent<animation_testing::EventReceiver>()->finished, 1)
        << "the clip's end event fired";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesIt) {
    world->Step(1, kDt);
    // Of the three transitions only the "*" one can leave Idle, and it needs "Fall", so
    // "ClickTrigger" stays set.
    animator->Play("Idle");
    animator->SetTrigger("ClickTrigger");
    world->Step(2, kDt);
    EXPECT_TRUE(animator->IsInState("Idle")) << "Idle has no transition on ClickTrigger";
    EXPECT_TRUE(animator->IsTriggerSet("ClickTrigger"));

    animator->SetTrigger("Fall");
    // One step at speed 2 advances 0.125 * 2 = 0.25 s of the 1 s clip.
    world->Step(1, kDt);
    EXPECT_TRUE(animator->IsInState("Down")) << "from any state";
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f) << "at the state's speed of 2";

    animator->SetTrigger("Jump");
    EXPECT_TRUE(
        world->log().Contains("Animation: no transition of \"Dummy\" uses the trigger \"Jump\""));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtAnyPointAndReplaysItFromTheStart) {
    // The start point is in normalized time: 0.75 plus one step of 0.125 s in a 1 s clip gives
    // 0.875.
    animator->Play("PopUp", 0, 0.75f);
    world->Step(1, kDt);
    EXPECT_TRUE(animator->IsInState("PopUp"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.875f);

    animator->Play("PopUp", 0, 0.0f);
    // Play on the state already running rewinds it at once, before the world steps.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    world->Step(1, kDt);
    EXPECT_FLOAT_EQ(DummyArmX(), 1.25f);

    // An unknown state and an unknown layer are each logged and leave the current state as it was.
    animator->Play("Nowhere");
    animator->Play("PopUp", 3);
    EXPECT_TRUE(animator->IsInState("PopUp"));
    EXPECT_TRUE(world->log().Contains("Animation: \"Dummy\" has no state \"Nowhere\""));
    EXPECT_TRUE(world->log().Contains("Animation: \"Dummy\" has no layer 3"));
}

TEST_F(AnimatorTest, ADisabledMachineHoldsStillAndStartsOverWhenEnabled) {
    animator->Play("PopUp");
    world->Step(2, kDt);
    animator->SetEnabled(false);
    world->Step(4, kDt);
    // Two steps ran before disabling, so time stays at 0.25 and x at 2.5 through the four steps
    // after it.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(DummyArmX(), 2.5f);

    animator->SetEnabled(true);
    // Enabling returns to the default state immediately; no step is needed.
    EXPECT_TRUE(animator->IsInState("Hidden"));
}

TEST_F(AnimatorTest, TemplatesTellWhichStatesTheyHave) {
    EXPECT_TRUE(animator->HasState("PopUp"));
    EXPECT_FALSE(animator->HasState("Death"));
}

TEST_F(AnimatorTest, ABrokenControllerIsAContentErrorAndTheAnimatorDoesNothing) {
    // The transition leads to "B", which no state defines. The controller lists no layers, and the
    // error names its states' layer "Base".
    assets.Write(
        "Animators/Broken.json",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})");
    assets.Write("Resources/Props/Broken.json", R"({"object": {"name": "Broken",
        "components": [{"type": "Animator", "controller": "Animators/Broken"}]}})");
    engine::GameObject* broken =
        engine().GetSubsystem<engine::Resources>().Instantiate("Props/Broken", {});
    EXPECT_TRUE(world->log().Contains(
        "Content error: Animators/Broken.json: layer \"Base\" has no state \"B\""));
    world->Step(1, kDt);
    // The component still exists after the failed load; it just has no current state, even once
    // the world has stepped.
    EXPECT_EQ(broken->GetComponent<Animator>()->CurrentStateName(), "");
}

} // namespace
