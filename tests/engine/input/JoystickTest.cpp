/*
 * Drives an on-screen joystick with simulated touches and checks the axes it feeds, the place of
 * its knob and the walking of a body bound to it. Touches are given in canvas pixels, turned into
 * fractions of the screen and followed by one frame, after which the results are read. The body
 * test goes the whole way from finger to character movement, so it needs physics as well.
 */
#include "engine/input/joystick/JoystickBodyBinding.h"
#include "engine/input/joystick/JoystickModule.h"
#include "engine/input/joystick/VirtualJoystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/UiFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

testing_support::TestWorldOptions WithJoystickKit() {
    testing_support::TestWorldOptions options;
    options.install = [](engine::Engine& e) {
        engine::InstallPhysics(e);
        engine::InstallJoystick(e);
    };
    return options;
}

// A joystick 200 units wide centred at (200, 500) on a 1280 x 720 canvas, with its knob.
class JoystickTest : public ::testing::Test {
protected:
    // The joystick and the knob are built from this fixture, so it has to come before them.
    testing_support::UiFixture ui{WithJoystickKit()};
    engine::VirtualJoystick& stick =
        ui.AddWith<engine::VirtualJoystick>("Joystick", ui.canvas(), {100, 400, 200, 200});
    // The offset that centres a 50-unit knob in the 200-unit joystick is (200 - 50) / 2 = 75.
    engine::GameObject& knob = ui.Add("Knob", stick.gameObject(), {75, 75, 50, 50});

    void SetUp() override { stick.SetKnob(&knob); }

    Vec2 KnobOffset() { return knob.GetComponent<engine::UiRect>()->Offset(); }
    Vec2 Axes() { return {ui.input().GetAxis("Horizontal"), ui.input().GetAxis("Vertical")}; }
    void Touch(Vec2 pixels, bool down = false) {
        if (down) {
            ui.input().OnTouchDown(1, ui.Fraction(pixels));
        } else {
            ui.input().OnTouchMove(1, ui.Fraction(pixels));
        }
        // Each call uses up one frame, which the frame counts further down include.
        ui.world().Step();
    }
};

TEST_F(JoystickTest, DragMovesTheKnobAndGivesTheAxes) {
    struct Case {
        Vec2 finger;
        Vec2 axes;
        Vec2 knob;
    };
    // The axes are the finger's distance from the centre over the radius of 100, with up positive
    // though pixels grow downwards. At (250, 500) that is 50 / 100 = 0.5, and the knob moves from
    // 75 to 125. In the dead zone the axes stay 0 but the knob still follows by 5.
    const Case drag[] = {
        {{250, 500}, {0.5f, 0.0f}, {125, 75}},   // half way right
        {{200, 300}, {0.0f, 1.0f}, {75, -25}},   // past the rim straight up: full, knob at rim
        {{205, 500}, {0.0f, 0.0f}, {80, 75}},    // inside the dead zone
        {{260, 580}, {0.6f, -0.8f}, {135, 155}}, // down and right
    };
    bool first = true;
    for (const Case& c : drag) {
        SCOPED_TRACE(testing::Message() << c.finger.x << "," << c.finger.y);
        Touch(c.finger, first);
        first = false;
        EXPECT_NEAR(Axes().x, c.axes.x, 1e-4f);
        EXPECT_NEAR(Axes().y, c.axes.y, 1e-4f);
        EXPECT_NEAR(KnobOffset().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(KnobOffset().y, c.knob.y, 1e-3f);
    }
    ui.input().OnTouchUp(1);
    ui.world().Step();
    EXPECT_EQ(Axes(), Vec2(0.0f));
    // Letting go brings the knob back to its centred offset.
    EXPECT_EQ(KnobOffset(), Vec2(75, 75));

    // A finger that lands outside the joystick does not grab it.
    ui.world().Step();
    Touch({600, 500}, true);
    Touch({650, 500});
    EXPECT_EQ(Axes(), Vec2(0.0f));
}

TEST_F(JoystickTest, HidingTheJoystickMidDragStopsTheAxes) {
    Touch({290, 500}, true);
    EXPECT_NEAR(Axes().x, 0.9f, 1e-4f);
    stick.gameObject().SetActive(false);
    // No frame is stepped in between: hiding the joystick clears the axes at once.
    EXPECT_EQ(Axes(), Vec2(0.0f));
}

TEST_F(JoystickTest, BoundBodyWalksByVerticalAndTurnsByHorizontal) {
    stick.SetMoveSpeed(4.0f);
    stick.SetTurnSpeed(90.0f);
    engine::GameObject& player = ui.world().Create("Player", Vec3(0, 1, 0));
    player.AddComponent<engine::CharacterController>();
    player.AddComponent<engine::JoystickBodyBinding>();

    // The finger must land inside the joystick to grab it; after that the drag may leave it, as
    // (200, 300) does.
    Touch({200, 500}, true); // in the middle: nothing yet
    Touch({200, 300});       // full forward
    ui.world().StepSeconds(1.0f);
    const Vec3 walked = player.transform().Position();
    // The finger is level with the centre, so the vertical axis is 0 and the body does not walk
    // on.
    Touch({300, 500}); // full right, turning on the spot
    ui.world().Step(29);
    ui.input().OnTouchUp(1);
    // Ten frames after the release would show any turning that went on.
    ui.world().Step(10);

    // 61 frames forward at 4 units per second, then 30 frames turning at 90 degrees per second.
    EXPECT_NEAR(walked.z, 61 * 4.0f / 60, 0.05f);
    EXPECT_NEAR(walked.x, 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(player.transform().Position(), walked), 0.0f, 0.01f);
    const Vec3 forward = player.transform().Forward();
    // The angle is measured from +z towards +x, so 30 frames at 90 degrees per second give 45.
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 30 * 90.0f / 60, 0.5f);
}

} // namespace
