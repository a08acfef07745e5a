#include "engine/input/Input.h"

#include "engine/input/InputModule.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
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

    testing_support::TestWorld world{WithInput()};
    Input& input = world.engine().GetSubsystem<Input>();
};

TEST_F(InputTest, AxesCombineArrowsWasdAndOtherSources) {
    struct Case {
        std::vector<std::string> keys;
        float gamepadX;
        float horizontal;
        float vertical;
    };
    const Case cases[] = {
        {{}, 0.0f, 0.0f, 0.0f},          {{"Left"}, 0.0f, -1.0f, 0.0f},
        {{"D", "W"}, 0.0f, 1.0f, 1.0f},  {{"Left", "Right"}, 0.0f, 0.0f, 0.0f},
        {{"Up", "W"}, 0.0f, 0.0f, 1.0f}, {{"S"}, 0.0f, 0.0f, -1.0f},
        {{}, -0.4f, -0.4f, 0.0f},        {{"D"}, -0.4f, 1.0f, 0.0f},
        {{}, 3.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys) + " gamepad " + std::to_string(c.gamepadX));
        for (const std::string& key : c.keys) {
            input.OnKeyDown(key);
        }
        input.SetAxisSource("Horizontal", "gamepad", c.gamepadX);
        world.Step();
        EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(input.GetAxis("Vertical"), c.vertical);
        for (const std::string& key : c.keys) {
            input.OnKeyUp(key);
        }
        world.Step();
    }
}

TEST_F(InputTest, KeysGoDownAreHeldAndGoUpByName) {
    input.OnKeyDown("Left Ctrl");
    world.Step();
    EXPECT_TRUE(input.GetKeyDown("Left Ctrl"));
    EXPECT_TRUE(input.GetKey("Left Ctrl"));
    world.Step();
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
    EXPECT_FALSE(input.GetAction("Jump"));
}

TEST(InputActionsContentTest, TheContentsActionsFileBindsTheActions) {
    testing_support::TempDir assets;
    assets.Write("Input/Actions.json", R"({"Pause": ["P", "Gamepad Start"]})");
    testing_support::TestWorld world{{assets.Path(), {}, 1, engine::InstallInput}};
    Input& input = world.engine().GetSubsystem<Input>();
    input.OnKeyDown("Gamepad Start");
    world.Step();
    EXPECT_TRUE(input.GetActionDown("Pause"));
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
}

TEST(InputActionsContentTest, AMalformedActionsFileIsAContentError) {
    for (const char* broken : {R"({"Pause": "P"})", R"({"Pause": [1]})", R"(["P"])", R"({)"}) {
        testing_support::TempDir assets;
        assets.Write("Input/Actions.json", broken);
        testing_support::TestWorld world{{assets.Path(), {}, 1, engine::InstallInput}};
        EXPECT_EQ(world.engine().ContentErrorCount(), 1) << broken;
        EXPECT_FALSE(world.engine().GetSubsystem<Input>().HasAction("Pause")) << broken;
    }
}

TEST_F(InputTest, TheWindowsFocusIsLostForAFrameOnlyWhenItStaysLost) {
    EXPECT_TRUE(input.HasFocus()) << "without a window the game has the focus";
    input.OnFocusChanged(false);
    world.Step();
    EXPECT_TRUE(input.FocusLostThisFrame());
    EXPECT_FALSE(input.HasFocus());
    world.Step();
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
    input.OnTouchUp(2);
    world.Step();
    ASSERT_EQ(input.Touches().size(), 2u);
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
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Stationary);
}

} // namespace
