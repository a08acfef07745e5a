// SDL events made by hand reach the engine's input as the game reads it; no display needed.
#include "engine/platform/sdl/SdlInputBridge.h"

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Events go into the bridge through Feed, and Frame steps the world so that Input turns them into
// the state of one frame. Presses and releases such as GetKeyDown hold for a single frame, so the
// order of Feed, Frame and check matters in each test.
class SdlInputBridgeTest : public ::testing::Test {
protected:
    // 800 by 600 turns the pixel positions used below into round fractions.
    SdlInputBridgeTest() { bridge_.SetWindowSize({800, 600}); }

    // The bridge must also claim events it then ignores, such as the mouse copy of a touch.
    void Feed(SDL_Event event) { ASSERT_TRUE(bridge_.Handle(event)); }
    void Frame() { world_.Step(); }

    // A non-zero repeat marks the events SDL sends while a key is held down.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }
    // The controller id stays zero, so events from this helper look as if they came from one
    // device.
    static SDL_Event Button(Uint8 button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = button;
        return event;
    }
    // SDL axis values run from -32768 to 32767; triggers use only the part from zero up.
    static SDL_Event Axis(Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    }
    // SDL gives finger positions as fractions from 0 to 1 already, so the window size plays no
    // part.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    // The install function puts Input into the world. The next two members are built from it, so
    // this one has to be declared first.
    testing_support::TestWorld world_{{{}, {}, 1, engine::InstallInput}};
    engine::Input& input_ = world_.engine().GetSubsystem<engine::Input>();
    engine::SdlInputBridge bridge_{input_};
};

TEST_F(SdlInputBridgeTest, KeysArriveBySdlNameAndRepeatsAreNotNewPresses) {
    Feed(Key(SDL_KEYDOWN, SDLK_LCTRL));
    Frame();
    EXPECT_TRUE(input_.GetKeyDown("Left Ctrl"));
    Feed(Key(SDL_KEYDOWN, SDLK_LCTRL, 1));
    Frame();
    EXPECT_FALSE(input_.GetKeyDown("Left Ctrl"));
    // The repeat gives no new press, but the key still counts as held.
    EXPECT_TRUE(input_.GetKey("Left Ctrl"));
    Feed(Key(SDL_KEYUP, SDLK_LCTRL));
    Frame();
    EXPECT_TRUE(input_.GetKeyUp("Left Ctrl"));
}

TEST_F(SdlInputBridgeTest, TheMouseIsAPointerInFractionsOfTheWindow) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 200;
    press.button.y = 450;
    Feed(press);
    Frame();
    EXPECT_TRUE(input_.PointerPressedThisFrame());
    // 200 of 800 is 0.25 and 450 of 600 is 0.75, with y counted from the top as SDL does.
    EXPECT_EQ(input_.PointerPosition(), Vec2(0.25f, 0.75f));

    // SDL's mouse copy of a touch must not press a second time.
    SDL_Event copy = press;
    copy.type = SDL_MOUSEBUTTONUP;
    copy.button.which = SDL_TOUCH_MOUSEID;
    Feed(copy);
    Frame();
    // Had the copied release been taken for a real one, the pointer would be up by now.
    EXPECT_TRUE(input_.PointerHeld());
}

TEST_F(SdlInputBridgeTest, FingersBecomeSmallIdsInTheOrderTheyWentDown) {
    // SDL's finger ids are arbitrary numbers. The finger that goes down first becomes 0 and the
    // next one 1, whatever their values.
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.1f, 0.9f));
    Feed(Finger(SDL_FINGERDOWN, 42, 0.8f, 0.2f));
    Frame();
    ASSERT_EQ(input_.Touches().size(), 2u);
    EXPECT_EQ(input_.Touches()[0].id, 0);
    EXPECT_EQ(input_.Touches()[1].id, 1);
    EXPECT_EQ(input_.Touches()[1].position, Vec2(0.8f, 0.2f));
    Feed(Finger(SDL_FINGERUP, 9001, 0.1f, 0.9f));
    Feed(Finger(SDL_FINGERUP, 42, 0.8f, 0.2f));
    Frame();
    // A further frame without fingers, so that the list afterwards holds the new touch alone.
    Frame();
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(input_.Touches().size(), 1u);
    EXPECT_EQ(input_.Touches()[0].id, 0) << "ids start again once every finger is up";
}

TEST_F(SdlInputBridgeTest, TheLeftStickDrivesTheAxesWithUpForwards) {
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    // SDL's stick values grow downwards, so pushing up is negative and the bridge has to turn the
    // sign round.
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767));
    Frame();
    EXPECT_FLOAT_EQ(input_.GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input_.GetAxis("Vertical"), 1.0f);
    // 2000 of 32767 is about 0.06. A resting stick has to read as exactly zero, or the player
    // would creep.
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 2000)); // resting slightly off centre
    Frame();
    EXPECT_FLOAT_EQ(input_.GetAxis("Horizontal"), 0.0f);
}

TEST_F(SdlInputBridgeTest, ButtonsAndTriggersAreGamepadKeys) {
    Feed(Button(SDL_CONTROLLER_BUTTON_A, true));
    Feed(Button(SDL_CONTROLLER_BUTTON_START, true));
    Feed(Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true));
    // A trigger is an axis in SDL but a key to the game. 30000 of 32767 is about 0.92 and counts
    // as pressed, while the 10000 below is about 0.31 and does not.
    Feed(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    Feed(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 10000)); // pressed less than half way
    Frame();
    for (const char* key :
         {"Gamepad A", "Gamepad Start", "Gamepad LeftShoulder", "Gamepad RightTrigger"}) {
        EXPECT_TRUE(input_.GetKeyDown(key)) << key;
    }
    EXPECT_FALSE(input_.GetKey("Gamepad LeftTrigger"));
    EXPECT_FALSE(input_.GetKey("Escape")) << "a gamepad names no keyboard key";

    Feed(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    Feed(Button(SDL_CONTROLLER_BUTTON_START, false));
    Frame();
    EXPECT_TRUE(input_.GetKeyUp("Gamepad RightTrigger"));
    EXPECT_TRUE(input_.GetKeyUp("Gamepad Start"));
    // Letting go of the trigger and Start leaves A held; each key is tracked on its own.
    EXPECT_TRUE(input_.GetKey("Gamepad A"));
}

TEST_F(SdlInputBridgeTest, AButtonHeldOnTwoControllersGoesUpWithTheLast) {
    Feed(Button(SDL_CONTROLLER_BUTTON_B, true));
    // With the same controller id in both events, it is the number of presses that counts: two
    // downs need two ups before the key is released.
    Feed(Button(SDL_CONTROLLER_BUTTON_B, true));
    Feed(Button(SDL_CONTROLLER_BUTTON_B, false));
    Frame();
    EXPECT_TRUE(input_.GetKey("Gamepad B"));
    Feed(Button(SDL_CONTROLLER_BUTTON_B, false));
    Frame();
    EXPECT_TRUE(input_.GetKeyUp("Gamepad B"));
}

TEST_F(SdlInputBridgeTest, TheDPadIsKeysOfItsOwnThatDoNotWalk) {
    Feed(Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    Frame();
    EXPECT_TRUE(input_.GetKeyDown("Gamepad DPadDown"));
    // Neither the arrow key of the same direction nor the movement axis may react to the pad.
    EXPECT_FALSE(input_.GetKey("Down"));
    EXPECT_FLOAT_EQ(input_.GetAxis("Vertical"), 0.0f);
    Feed(Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
    Frame();
    EXPECT_TRUE(input_.GetKeyUp("Gamepad DPadDown"));
}

TEST_F(SdlInputBridgeTest, APulledControllerLetsGoOfEverything) {
    // One input of each kind, a stick, a button and a trigger, so the removal has to reset them
    // all.
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32767));
    Feed(Button(SDL_CONTROLLER_BUTTON_A, true));
    Feed(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    Frame();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // The id differs from the zero the earlier events carried, and everything is still released.
    removed.cdevice.which = 3;
    Feed(removed);
    Frame();
    EXPECT_FLOAT_EQ(input_.GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input_.GetKeyUp("Gamepad A"));
    EXPECT_TRUE(input_.GetKeyUp("Gamepad RightTrigger"));
}

} // namespace
