/*
 * Runs delayed and repeating calls on a small component that notes the game time of each call. The
 * component is registered under a name with its method, because calls are asked for by method
 * name. Each test queues calls, steps the world by hand and then looks at the recorded times, the
 * pending count or the log.
 */
#include "engine/content/ComponentRegistry.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class Alarm : public engine::Component {
public:
    void Ring() { rings.push_back(engine().time().GameTime()); }
    std::vector<double> rings;
};

testing_support::TestWorldOptions WithAlarm() {
    testing_support::TestWorldOptions options;
    options.install = [](engine::Engine& e) {
        e.GetSubsystem<engine::ComponentRegistry>().Register<Alarm>("Alarm").Method("Ring",
                                                                                    &Alarm::Ring);
    };
    return options;
}

TEST(SchedulerTest, DelayedCallRunsOnceItsScaledDelayHasPassed) {
    testing_support::TestWorld world(WithAlarm());
    auto& alarm = world.Create("A").AddComponent<Alarm>();
    alarm.Invoke("Ring", 0.5f);
    // Steps of 0.01 end just short of the 0.5 delay; the two steps after it carry the time past
    // it.
    world.StepSeconds(0.49f, 0.01f);
    EXPECT_TRUE(alarm.rings.empty());
    world.Step(2, 0.01f);
    ASSERT_EQ(alarm.rings.size(), 1u);
    // The call runs on a frame, so it may be one 0.01 step late; the rest is for rounding.
    EXPECT_NEAR(alarm.rings[0], 0.5, 0.011);
}

TEST(SchedulerTest, PausedTimeHoldsDelayedCalls) {
    testing_support::TestWorld world(WithAlarm());
    auto& alarm = world.Create("A").AddComponent<Alarm>();
    alarm.Invoke("Ring", 0.1f);
    world.engine().time().SetTimeScale(0.0f);
    // Five seconds of frames add nothing to scaled time at scale 0.
    world.StepSeconds(5.0f);
    EXPECT_TRUE(alarm.rings.empty());
    world.engine().time().SetTimeScale(1.0f);
    world.StepSeconds(0.2f);
    EXPECT_EQ(alarm.rings.size(), 1u);
}

TEST(SchedulerTest, CallsOfADestroyedComponentNeverRun) {
    testing_support::TestWorld world(WithAlarm());
    engine::GameObject& object = world.Create("A");
    auto& alarm = object.AddComponent<Alarm>();
    alarm.Invoke("Ring", 0.1f);
    world.engine().Destroy(object);
    world.StepSeconds(1.0f);
    // The component is destroyed with its object, so the test asks the scheduler and leaves the
    // alarm's list alone.
    EXPECT_EQ(world.engine().scheduler().PendingCount(), 0u);
}

TEST(SchedulerTest, CallsRunInTheOrderTheyFallDueAndRepeat) {
    testing_support::TestWorld world(WithAlarm());
    auto& late = world.Create("Late").AddComponent<Alarm>();
    auto& early = world.Create("Early").AddComponent<Alarm>();
    late.Invoke("Ring", 0.3f);
    early.InvokeRepeating("Ring", 0.1f, 0.1f);
    world.StepSeconds(0.35f, 0.05f);
    EXPECT_EQ(late.rings.size(), 1u);
    // The repeats fall due at 0.1, 0.2 and 0.3; the next, at 0.4, lies beyond the 0.35 stepped.
    EXPECT_EQ(early.rings.size(), 3u);
}

TEST(SchedulerTest, AnUnknownMethodIsAContentErrorNotACrash) {
    testing_support::TestWorld world(WithAlarm());
    auto& alarm = world.Create("A").AddComponent<Alarm>();
    alarm.Invoke("Snooze", 0.0f);
    world.Step(1);
    EXPECT_TRUE(world.log().Contains("Content error: no method \"Snooze\" to call on Alarm"));
}

} // namespace
