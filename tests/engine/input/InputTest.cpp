/*
 * Feeds raw key, focus and touch events into the input subsystem and checks what the game sees on
 * the following frame. Events take effect when the world steps, so the tests send them first,
 * step, and then read; edges such as a key going down last for one frame. Actions and axes are
 * bound either in code or from JSON files written to a temporary folder. Bad files must be counted
 * as content errors and leave the default behaviour in place.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::Touch;

class InputTest : public ::testing::Test {
protected:
    static testing_support::TestWorldOptions WithInput() {
        testing_support::TestWorldOptions options;
        options.install = engine::InstallInput;
        return options;
    }

    // The horizontal and vertical axes while `keys` are held for a frame; they go up after.
    engine::Vec2 AxesWhileHeld(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            input.OnKeyDown(key);
        }
        // The presses show in the axes only after a step.
        world.Step();
        const engine::Vec2 axes(input.GetAxis("Horizontal"), input.GetAxis("Vertical"));
        for (const std::string& key : keys) {
            input.OnKeyUp(key);
        }
        // This step applies the releases, so the next call starts with no key held.
        world.Step();
        return axes;
    }

    testing_support::TestWorld world{WithInput()};
    // The reference is taken from the world, which must therefore be declared first.
    Input& input = world.engine().GetSubsystem<Input>();
};

TEST_F(InputTest, AxesCombineArrowsWasdAndOtherSources) {
    struct Case {
        std::vector<std::string> keys;
        float gamepadX;
        float horizontal;
        float vertical;
    };
    // Opposite keys cancel, and two keys for one direction still give 1. D against a gamepad at
    // -0.4 gives 1 and not the sum of 0.6, and a source value of 3 is limited to 1.
    const Case cases[] = {
        {{}, 0.0f, 0.0f, 0.0f},          {{"Left"}, 0.0f, -1.0f, 0.0f},
        {{"D", "W"}, 0.0f, 1.0f, 1.0f},  {{"Left", "Right"}, 0.0f, 0.0f, 0.0f},
        {{"Up", "W"}, 0.0f, 0.0f, 1.0f}, {{"S"}, 0.0f, 0.0f, -1.0f},
        {{}, -0.4f, -0.4f, 0.0f},        {{"D"}, -0.4f, 1.0f, 0.0f},
        {{}, 3.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys) + " gamepad " + std::to_string(c.gamepadX));
        // A source keeps its value from one case to the next, so it is set each time, even to 0.
        input.SetAxisSource("Horizontal", "gamepad", c.gamepadX);
        const engine::Vec2 axes = AxesWhileHeld(c.keys);
        EXPECT_EQ(axes.x, c.horizontal);
        EXPECT_EQ(axes.y, c.vertical);
    }
}

TEST_F(InputTest, KeysGoDownAreHeldAndGoUpByName) {
    input.OnKeyDown("Left Ctrl");
    world.Step();
    EXPECT_TRUE(input.GetKeyDown("Left Ctrl"));
    EXPECT_TRUE(input.GetKey("Left Ctrl"));
    world.Step();
    // The down edge is gone on the second frame while the key itself stays held.
    EXPECT_FALSE(input.GetKeyDown("Left Ctrl"));
    EXPECT_TRUE(input.GetKey("Left Ctrl"));
    input.OnKeyUp("Left Ctrl");
    world.Step();
    EXPECT_TRUE(input.GetKeyUp("Left Ctrl"));
    EXPECT_FALSE(input.GetKey("Left Ctrl"));
    EXPECT_FALSE(input.GetKey("Z"));
}

TEST_F(InputTest, AnActionIsHeldWhileAnyOfItsKeysIs) {
    input.SetActions({{"Fire", {"Left Ctrl", "Gamepad A"}}});
    struct Frame {
        std::vector<std::string> down;
        std::vector<std::string> up;
        bool held;
        bool wentDown;
        bool wentUp;
    };
    // The second key pressed while the first is held gives no new down edge, and letting go of one
    // of the two gives no up edge. The action goes up when the last of its keys does.
    const Frame frames[] = {
        {{"Left Ctrl"}, {}, true, true, false},
        {{"Gamepad A"}, {}, true, false, false},
        {{}, {"Left Ctrl"}, true, false, false},
        {{}, {"Gamepad A"}, false, false, true},
        {{}, {}, false, false, false},
        // A tap between two frames goes down and up in the one frame.
        {{"Gamepad A"}, {"Gamepad A"}, false, true, true},
        {{"W"}, {}, false, false, false},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        // Presses are sent before releases, so a key in both lists makes a tap within one frame.
        for (const std::string& key : frame.down) {
            input.OnKeyDown(key);
        }
        for (const std::string& key : frame.up) {
            input.OnKeyUp(key);
        }
        world.Step();
        EXPECT_EQ(input.GetAction("Fire"), frame.held) << "frame " << index;
        EXPECT_EQ(input.GetActionDown("Fire"), frame.wentDown) << "frame " << index;
        EXPECT_EQ(input.GetActionUp("Fire"), frame.wentUp) << "frame " << index;
        ++index;
    }
    EXPECT_FALSE(input.HasAction("Jump"));
    // An action that was not set reads as not held.
    EXPECT_FALSE(input.GetAction("Jump"));
}

TEST(InputActionsContentTest, TheContentsActionsFileBindsTheActions) {
    testing_support::TempDir assets;
    assets.Write("Input/Actions.json", R"({"Pause": ["P", "Gamepad Start"]})");
    // The file must be written before this, since the actions are loaded while the world is being
    // built.
    testing_support::TestWorld world{{assets.Path(), {}, 1, engine::InstallInput}};
    Input& input = world.engine().GetSubsystem<Input>();
    // The second key in the list works as well as the first.
    input.OnKeyDown("Gamepad Start");
    world.Step();
    EXPECT_TRUE(input.GetActionDown("Pause"));
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
}

TEST(InputActionsContentTest, AMalformedActionsFileIsAContentError) {
    // In turn: a string where a list belongs, a number among the keys, a list at the top level,
    // and JSON that breaks off.
    for (const char* broken : {R"({"Pause": "P"})", R"({"Pause": [1]})", R"(["P"])", R"({)"}) {
        testing_support::TempDir assets;
        assets.Write("Input/Actions.json", broken);
        testing_support::TestWorld world{{assets.Path(), {}, 1, engine::InstallInput}};
        EXPECT_EQ(world.engine().ContentErrorCount(), 1) << broken;
        EXPECT_FALSE(world.engine().GetSubsystem<Input>().HasAction("Pause")) << broken;
    }
}

TEST_F(InputTest, AxesGivenToActionsFollowTheirKeysAndNoLongerTheArrows) {
    input.SetActions({{"Forward", {"I", "Gamepad DPadUp"}}, {"Back", {"K"}}});
    // The first action drives the axis to -1 and the second to 1, so Back is given before Forward.
    input.SetAxes({{"Vertical", {"Back", "Forward"}}});
    struct Case {
        std::vector<std::string> keys;
        float vertical;
        float horizontal;
    };
    const Case cases[] = {
        {{"I"}, 1.0f, 0.0f},
        {{"Gamepad DPadUp"}, 1.0f, 0.0f},
        {{"K"}, -1.0f, 0.0f},
        {{"I", "K"}, 0.0f, 0.0f},
        {{"W", "Up"}, 0.0f, 0.0f},
        // An axis left out keeps its arrows and WASD.
        {{"Left"}, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        const engine::Vec2 axes = AxesWhileHeld(c.keys);
        EXPECT_EQ(axes.x, c.horizontal);
        EXPECT_EQ(axes.y, c.vertical);
    }
}

TEST(InputActionsContentTest, AnAxesFileNamingTwoActionsDrivesTheAxis) {
    struct Case {
        const char* axes;
        int errors;
    };
    // Only the first file is good. The others name an action that does not exist, give one action
    // instead of two, give a string instead of a list, or are not an object.
    const Case cases[] = {
        {R"({"Vertical": ["Down", "Up"]})", 0},
        {R"({"Vertical": ["Down", "Jump"]})", 1},
        {R"({"Vertical": ["Down"]})", 1},
        {R"({"Vertical": "Up"})", 1},
        {R"([])", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axes);
        testing_support::TempDir assets;
        assets.Write("Input/Actions.json", R"({"Up": ["I"], "Down": ["K"]})");
        assets.Write("Input/Axes.json", c.axes);
        testing_support::TestWorld world{{assets.Path(), {}, 1, engine::InstallInput}};
        Input& input = world.engine().GetSubsystem<Input>();
        EXPECT_EQ(world.engine().ContentErrorCount(), c.errors);
        input.OnKeyDown("I");
        input.OnKeyDown("W");
        world.Step();
        // This read is 1 in every case: a good file takes it from I, a refused one from W through
        // the default keys.
        EXPECT_EQ(input.GetAxis("Vertical"), 1.0f) << "I, or W without the axis";
        input.OnKeyUp("W");
        world.Step();
        EXPECT_EQ(input.GetAxis("Vertical"), c.errors == 0 ? 1.0f : 0.0f);
    }
}

TEST_F(InputTest, ACapturedKeyReachesNothingElseNorDoesItsRelease) {
    input.SetActions({{"Pause", {"P"}}});
    input.OnKeyDown("Q");
    world.Step();
    input.CaptureNextKey();
    EXPECT_FALSE(input.TakeCapturedKey()) << "nothing pressed since it asked";
    // Q was down before it asked, so its release is still seen; P is the key taken.
    input.OnKeyUp("Q");
    // P comes before W in the same frame, so P is captured and W goes through to the game.
    input.OnKeyDown("P");
    input.OnKeyDown("W");
    world.Step();
    EXPECT_TRUE(input.GetKeyUp("Q"));
    EXPECT_FALSE(input.GetKey("P"));
    EXPECT_FALSE(input.GetKeyDown("P"));
    EXPECT_FALSE(input.GetActionDown("Pause"));
    EXPECT_TRUE(input.GetKeyDown("W")) << "one key only";
    EXPECT_FALSE(input.IsCapturing());
    EXPECT_EQ(input.TakeCapturedKey(), std::optional<std::string>("P"));
    EXPECT_FALSE(input.TakeCapturedKey()) << "taken once";
    input.OnKeyUp("P");
    world.Step();
    // The release of a captured key is held back too, or the game would see a key go up that it
    // had not seen go down.
    EXPECT_FALSE(input.GetKeyUp("P"));
    EXPECT_FALSE(input.GetActionUp("Pause"));

    // Cancelled, the next key is the game's again.
    input.CaptureNextKey();
    input.CancelCapture();
    input.OnKeyDown("P");
    world.Step();
    EXPECT_TRUE(input.GetActionDown("Pause"));
    // Cancelling leaves no key to take, even though P has been pressed since.
    EXPECT_FALSE(input.TakeCapturedKey());
}

TEST_F(InputTest, TheWindowsFocusIsLostForAFrameOnlyWhenItStaysLost) {
    EXPECT_TRUE(input.HasFocus()) << "without a window the game has the focus";
    input.OnFocusChanged(false);
    world.Step();
    EXPECT_TRUE(input.FocusLostThisFrame());
    EXPECT_FALSE(input.HasFocus());
    world.Step();
    // The loss is reported for one frame, while the focus itself stays lost.
    EXPECT_FALSE(input.FocusLostThisFrame());

    input.OnFocusChanged(true);
    world.Step();
    EXPECT_TRUE(input.HasFocus());
    // Lost and won back between two frames: the game never saw it go.
    input.OnFocusChanged(false);
    input.OnFocusChanged(true);
    world.Step();
    EXPECT_FALSE(input.FocusLostThisFrame());
    EXPECT_TRUE(input.HasFocus());
}

TEST_F(InputTest, TouchesKeepTheirOrderAndAQuickTapLastsAFrame) {
    input.OnTouchDown(9, {0.8f, 0.5f});
    input.OnTouchDown(2, {0.1f, 0.9f});
    // This touch begins and ends before the game sees a frame. It shows as Began in the first
    // frame, as Ended in the second, and is gone in the third.
    input.OnTouchUp(2);
    world.Step();
    ASSERT_EQ(input.Touches().size(), 2u);
    // Touches are listed in the order they landed, not by id: 9 comes before 2.
    EXPECT_EQ(input.Touches()[0].id, 9);
    EXPECT_EQ(input.Touches()[1].phase, Touch::Phase::Began);
    EXPECT_EQ(input.Touches()[1].position, engine::Vec2(0.1f, 0.9f));

    input.OnTouchMove(9, {0.7f, 0.5f});
    world.Step();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Moved);
    EXPECT_EQ(input.Touches()[0].position, engine::Vec2(0.7f, 0.5f));
    EXPECT_EQ(input.Touches()[1].phase, Touch::Phase::Ended);

    world.Step();
    ASSERT_EQ(input.Touches().size(), 1u);
    // Touch 9 is still down but has sent no move since the last frame.
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Stationary);
}

} // namespace
