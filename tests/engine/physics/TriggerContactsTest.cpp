/*
 * Checks which enter, stay and exit calls components receive when colliders overlap a trigger
 * zone. Tests move objects by setting their transforms, and the next world step finds the overlaps
 * and delivers the calls, while disabling a collider delivers its exits at once. Most tests
 * compare the events written down by a log on each side; the last ones use components that
 * destroy, disable or record from inside the calls.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {
namespace {

// A trigger zone at the origin and a kinematic ball that code moves through it.
class TriggerContactsTest : public PhysicsTest {
protected:
    // The zone reaches from -1 to 1 on each axis and the ball starts at x -5, so nothing touches
    // until a test moves something.
    TriggerContactsTest()
        : zone(Box("Zone", Vec3(0.0f), Vec3(2.0f), true))
        , ball(Ball("Ball", {-5, 0, 0})) {
        ball.AddComponent<engine::Rigidbody>().SetKinematic(true);
        zoneLog = &zone.AddComponent<ContactLog>();
        ballLog = &ball.AddComponent<ContactLog>();
    }

    void MoveBall(Vec3 position) { ball.transform().SetPosition(position); }

    // Members are initialised in the order declared here, so the zone joins the world before the
    // ball. The test of delivery order depends on that.
    engine::GameObject& zone;
    engine::GameObject& ball;
    ContactLog* zoneLog;
    ContactLog* ballLog;
};

TEST_F(TriggerContactsTest, EnterOnceStayEveryStepExitOnce) {
    world.Step(2);
    MoveBall(Vec3(0.0f));
    // Five steps of overlap give one enter and four stays: the step that reports the enter does
    // not report a stay as well.
    world.Step(5);
    MoveBall({5, 0, 0});
    world.Step(3);

    const std::vector<std::string> expected{"enter Ball", "stay Ball", "stay Ball",
                                            "stay Ball",  "stay Ball", "exit Ball"};
    EXPECT_EQ(zoneLog->events, expected);
    EXPECT_EQ(ballLog->Count("enter"), 1);
    EXPECT_EQ(ballLog->Count("stay"), 4);
    EXPECT_EQ(ballLog->Count("exit"), 1);
}

TEST_F(TriggerContactsTest, DestroyingOneSideEndsTheContactWithOneExit) {
    MoveBall(Vec3(0.0f));
    world.Step();
    world.engine().Destroy(ball);
    // Only the zone's log is read from here on, because the ball's log goes away with the ball.
    world.Step(3);

    EXPECT_EQ(zoneLog->Count("enter"), 1);
    EXPECT_EQ(zoneLog->Count("exit"), 1);
    EXPECT_EQ(zoneLog->events.back(), "exit Ball");
}

TEST_F(TriggerContactsTest, DisablingAColliderEndsItsContactsAndEnablingStartsThemAgain) {
    MoveBall(Vec3(0.0f));
    world.Step();
    zone.GetComponent<engine::Collider>()->SetEnabled(false);
    // No step has run since the collider was disabled, so both sides must have heard of the exit
    // during that call.
    EXPECT_EQ(zoneLog->Count("exit"), 1);
    EXPECT_EQ(ballLog->Count("exit"), 1);
    world.Step(2);
    // One enter and one exit; the steps with the collider disabled add nothing.
    EXPECT_EQ(zoneLog->events.size(), 2u);

    zone.GetComponent<engine::Collider>()->SetEnabled(true);
    world.Step();
    // The ball never moved, yet enabling the collider begins a new contact with its own enter.
    EXPECT_EQ(zoneLog->Count("enter"), 2);
}

TEST_F(TriggerContactsTest, NothingIsReportedWhileTimeStandsStill) {
    world.engine().time().SetTimeScale(0.0f);
    MoveBall(Vec3(0.0f));
    world.Step(10);
    EXPECT_TRUE(zoneLog->events.empty());

    world.engine().time().SetTimeScale(1.0f);
    // The overlap made while time stood still is reported now, as one enter and without stays for
    // the ten paused steps.
    world.Step();
    EXPECT_EQ(zoneLog->events, std::vector<std::string>{"enter Ball"});
}

TEST_F(TriggerContactsTest, StaticCollidersNeverReportToEachOther) {
    // This crate and the second zone below both overlap the fixture's zone, but none of the three
    // has a body. The kinematic ball stays outside.
    auto& crateLog = Box("Crate", Vec3(0.5f)).AddComponent<ContactLog>();
    auto& otherZoneLog = Box("OtherZone", Vec3(-0.5f), Vec3(1.0f), true).AddComponent<ContactLog>();
    world.Step(3);

    EXPECT_TRUE(zoneLog->events.empty());
    EXPECT_TRUE(crateLog.events.empty());
    EXPECT_TRUE(otherZoneLog.events.empty());
}

TEST_F(TriggerContactsTest, ControllersAndTheirOwnTriggersDoNotTouchThemselves) {
    // Starts far from the zone, so the first two steps can show only contacts between the player
    // and its own reach trigger.
    engine::GameObject& player = world.Create("Player", {10, 0, 0});
    player.AddComponent<engine::CharacterController>();
    auto& playerLog = player.AddComponent<ContactLog>();
    engine::GameObject& reach = Ball("Reach", Vec3(0.0f), 1.5f, true);
    reach.transform().SetParent(&player.transform(), false);
    world.Step(2);
    EXPECT_TRUE(playerLog.events.empty());

    player.transform().SetPosition(Vec3(0.0f));
    world.Step();
    // The zone meets the controller and the reach trigger; the reach never meets its controller.
    EXPECT_EQ(playerLog.events, std::vector<std::string>{"enter Zone"});
    // One enter for the controller and one for the reach trigger, although both belong to the
    // player.
    EXPECT_EQ(zoneLog->Count("enter"), 2);
}

// Destroys its own object and disables every collider it meets, from inside the calls.
class Wrecker final : public engine::Component {
public:
    // Counts into a variable of the caller, because the component itself is gone by the time the
    // test reads the result.
    explicit Wrecker(int& enters)
        : enters_(enters) {}
    // Disabling the other collider ends the contact while its enter is still being delivered, so
    // the exit is raised from within this call.
    void OnTriggerEnter(engine::Collider& other) override {
        other.SetEnabled(false);
        engine().Destroy(gameObject());
        ++enters_;
    }

private:
    int& enters_;
};

TEST_F(TriggerContactsTest, CallbacksMayDisableAndDestroyWhatTheyTouch) {
    int enters = 0;
    zone.AddComponent<Wrecker>(enters);
    engine::GameObject& second = Ball("Second", {-5, 0, 0});
    second.AddComponent<engine::Rigidbody>().SetKinematic(true);
    MoveBall(Vec3(0.0f));
    second.transform().SetPosition({0.5f, 0, 0});
    world.Step(3);

    // Both balls entered in one step; the zone, already destroyed by the first call, still
    // heard of the second before it went at the end of the frame.
    EXPECT_EQ(enters, 2);
    // The ball still hears a complete pair in the right order, although the contact was cut short
    // inside the zone's callback.
    EXPECT_EQ(ballLog->events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
    EXPECT_EQ(world.engine().FindObject("Zone"), nullptr);
}

TEST_F(TriggerContactsTest, DeliveryOrderIsTheOrderCollidersJoined) {
    std::vector<std::string> order;
    // Writes "Zone<Ball" when Zone hears of Ball, so one shared list shows the order across
    // objects.
    class Recorder final : public engine::Component {
    public:
        explicit Recorder(std::vector<std::string>& out)
            : out_(out) {}
        void OnTriggerEnter(engine::Collider& other) override {
            out_.push_back(gameObject().Name() + "<" + other.gameObject().Name());
        }

    private:
        std::vector<std::string>& out_;
    };
    zone.AddComponent<Recorder>(order);
    engine::GameObject& late = Ball("Late", {-5, 0, 0});
    late.AddComponent<engine::Rigidbody>().SetKinematic(true);
    late.AddComponent<Recorder>(order);
    ball.AddComponent<Recorder>(order);
    // The late ball is moved first and got its recorder first, yet its contact must come second.
    // Neither moving nor adding components decides the order.
    late.transform().SetPosition(Vec3(0.0f));
    MoveBall(Vec3(0.0f));
    world.Step();

    // The earlier ball's contact comes first, and within each contact the zone hears before the
    // ball. The two balls overlap as well, but neither is a trigger, so they report nothing to
    // each other.
    const std::vector<std::string> expected{"Zone<Ball", "Ball<Zone", "Zone<Late", "Late<Zone"};
    EXPECT_EQ(order, expected);
}

} // namespace
} // namespace physics_test
