/*
 * Plays the game through text input scripts and checks that what is chosen in the settings panel
 * reaches the labels, the sound, the window, the stored settings and play itself. Scripts are
 * built from small text helpers and run by the fixture's Play, which numbers its frames from 0 on
 * every call while the world carries on from where the last call left it. Restarting swaps the
 * world for a new one on the same folder, which is how the tests tell a stored choice from one
 * held in memory. Most tests therefore open the panel, change something, look, then restart and
 * look again. References taken from a world end with it, so they have to be fetched again after a
 * restart.
 */
#include "game/ui/SettingsPanel.h"

#include "app/Modules.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WindowControl.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiFocusNavigator.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"
#include "game/model/ControlBindings.h"
#include "game/model/GameModel.h"
#include "support/GameWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace game_tests {
namespace {

// The panel's path in the scenes that have a pause panel; the menu keeps its panel directly under
// the canvas, so the test over all scenes carries its own paths.
constexpr std::string_view kPanel = "Canvas/GamePause/SettingsPanel";
// Starts from a game in play. The last event is in frame 1, so a script appended to this one has
// to number its frames from 2 on.
constexpr std::string_view kOpenSettings = "0 click Canvas/Game/ButtonPause\n"
                                           "1 click Canvas/GamePause/ButtonSettings\n";
// Needs the settings open over the pause panel. Both clicks matter before testing play: after the
// first one alone the game is still paused.
constexpr std::string_view kCloseAndResume =
    "0 click Canvas/GamePause/SettingsPanel/Box/ButtonBack\n"
    "1 click Canvas/GamePause/ButtonResume\n";

// A remap button of the panel's controls: `column` is "ButtonKey" or "ButtonGamepad".
std::string ControlButton(std::string_view control, std::string_view column) {
    return std::string(kPanel) + "/Box/Controls/Control" + std::string(control) + "/" +
           std::string(column);
}

// A key pressed in frame 0 and let go `frames` later.
std::string Hold(std::string_view key, int frames = 1) {
    // Events run before their frame's step, so Hold("W", 30) has the key down for the 30 steps of
    // frames 0 to 29 and up for the step of frame 30.
    return "0 key-down " + std::string(key) + "\n" + std::to_string(frames) + " key-up " +
           std::string(key) + "\n";
}

// Each key pressed and let go in turn, two frames apart, from frame `from` on.
std::string Taps(std::initializer_list<std::string_view> keys, int from = 0) {
    std::string script;
    for (std::string_view key : keys) {
        // Taps({"A", "B"}, 2) presses A in frame 2 and lets it go in 3, then presses B in 4 and
        // lets it go in 5, so two keys are never down together.
        script += std::to_string(from) + " key-down " + std::string(key) + "\n" +
                  std::to_string(from + 1) + " key-up " + std::string(key) + "\n";
        from += 2;
    }
    return script;
}

// The arena on a settings folder that outlives it, played through input scripts as the
// executable plays them.
class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() { Restart(); }

    void Restart() {
        // The old world has to go first: assigning the new one directly would build it while the
        // old one was still alive on the same folder.
        world.reset();
        world = std::make_unique<GameWorld>(GameWorldOptions{.dataDir = data.Path()});
        world->StartSurvival();
    }

    // Runs the script's events at the start of their frames, one step a frame.
    void Play(std::string_view text) {
        // The verbs are made for the engine of the current world, so they are built anew on each
        // call instead of being kept across restarts.
        const engine::ScriptVerbs verbs = app::MakeScriptVerbs(world->engine());
        const engine::InputScript script = engine::InputScript::Parse(text, verbs);
        // The last event's frame is stepped too, so its effect can be checked as soon as Play
        // returns. A script with a single event in frame 0 takes one step.
        for (int frame = 0; frame <= script.LastFrame(); ++frame) {
            for (const engine::ScriptEvent* event : script.EventsAt(frame)) {
                verbs.Run(*event);
            }
            world->Step();
        }
    }

    // This and the accessors below look the subsystem up on each call, which keeps them right
    // after the world has been replaced.
    engine::Audio& audio() { return world->engine().GetSubsystem<engine::Audio>(); }
    const engine::DisplayMode& window() {
        return world->engine().GetSubsystem<engine::WindowControl>().Mode();
    }
    float TimeScale() { return world->engine().time().TimeScale(); }
    const engine::UiBar& VolumeBar(std::string_view name) {
        return world->Bar(std::string(kPanel) + "/Box/Volume" + std::string(name) + "/Bar");
    }
    bool ToggleOn(std::string_view row) {
        return world
            ->Get<engine::UiToggle>(std::string(kPanel) + "/Box/" + std::string(row) + "/Toggle")
            .IsOn();
    }

    // A fresh game in `scene` (the levels at level 1) on the store in memory, a few frames in.
    void StartScene(std::string_view scene) {
        // No data folder is passed here, so choices made in one scene do not carry over to the
        // next.
        world.reset();
        world = std::make_unique<GameWorld>();
        // The level index lives outside the world and survives its replacement, so it is set here
        // rather than left as an earlier test had it.
        game::GameModel::LevelIndex = 1;
        world->Load(scene);
        world->Step(3);
    }
    engine::Input& input() { return world->engine().GetSubsystem<engine::Input>(); }
    engine::SettingsStore& store() { return world->engine().GetSubsystem<engine::SettingsStore>(); }
    std::string Shown(std::string_view control, std::string_view column) {
        return world->Label(ControlButton(control, column) + "/Label").Text();
    }
    std::string Hint() { return world->Label(std::string(kPanel) + "/Box/Controls/Hint").Text(); }
    // Opens the settings and clicks the remap button, ready for the key that answers.
    void AskForKey(std::string_view control, std::string_view column) {
        // The panel opens in frames 0 and 1, frame 2 is left empty and the click comes in frame 3.
        // Play returns after that step, so a key sent by the next Play arrives after the request
        // and not together with it.
        Play(std::string(kOpenSettings) + "3 click " + ControlButton(control, column) + "\n");
    }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the folder must still be there while the world shuts down.
    testing_support::TempDir data;
    std::unique_ptr<GameWorld> world;
};

// What the running game does for a control, seen in the game itself rather than in the input.
enum class Response { TurnsAround, Walks, Turns, Speaks, Pauses };

// One remapping to try. The keys are named as input scripts name them, while the text on the
// button is given apart because it can differ, as with "Gamepad LeftStick" and "L STICK CLICK".
struct RemapCase {
    std::string name;
    std::string_view control;
    std::string_view column;
    // Empty when the control has no key in this column to begin with; the check that the old key
    // is dead is then skipped.
    std::string_view oldKey;
    std::string_view newKey;
    std::string_view newKeyShown;
    Response response;
};

class RemapTest : public SettingsPanelTest, public testing::WithParamInterface<RemapCase> {
protected:
    engine::Transform& player() { return world->Object("Stickman").transform(); }

    // Presses `key` in the running game and tells whether the control answered.
    bool Responds(Response response, std::string_view key) {
        // Position, facing and speech count are taken before the key is played, as the answer is
        // judged by how they change. The game must be running, or nothing would move and a pause
        // could not be told from the state before.
        const engine::Vec3 forward = player().Forward();
        const engine::Vec3 at = player().Position();
        const int speeches = world->log().Count("OnSpeechFriendly");
        // Walking and turning build up over time, so their key is held for 30 frames; the other
        // responses need one press.
        Play(Hold(key, response == Response::Walks || response == Response::Turns ? 30 : 1));
        switch (response) {
        case Response::TurnsAround:
            // For unit vectors a dot product below -0.9 means facing more than about 154 degrees
            // away from before, which a slight turn cannot reach.
            return glm::dot(forward, player().Forward()) < -0.9f;
        case Response::Walks:
            // Distance has no direction, so the same check serves walking forward and walking
            // back.
            return glm::distance(at, player().Position()) > 0.5f;
        case Response::Turns:
            // Below 0.95 is a turn of more than about 18 degrees, to either side.
            return glm::dot(forward, player().Forward()) < 0.95f;
        case Response::Speaks:
            // The log also holds earlier speeches, so the count has to grow; being above zero
            // would prove nothing.
            return world->log().Count("OnSpeechFriendly") > speeches;
        case Response::Pauses:
            if (TimeScale() != 0.0f) {
                return false;
            }
            // Undoes the pause it has just seen, so that the next key is tried in a running game
            // again.
            Play("0 click Canvas/GamePause/ButtonResume\n");
            return true;
        }
        return false;
    }
};

TEST_P(RemapTest, TheGameObeysTheNewKeyNotTheOldOneAndKeepsItForTheNextStart) {
    const RemapCase& c = GetParam();
    AskForKey(c.control, c.column);
    // The dots stand in for the key while the panel waits for an answer.
    EXPECT_EQ(Shown(c.control, c.column), "...");
    Play(Hold(c.newKey));
    EXPECT_EQ(Shown(c.control, c.column), c.newKeyShown);
    Play(kCloseAndResume);
    ASSERT_FLOAT_EQ(TimeScale(), 1.0f);
    // The first round tries the world where the choice was made, the second a restarted one. Each
    // round ends with a restart, so the label at the end is read in a third world that knows the
    // choice from the folder alone.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "at once" : "after a restart");
        if (!c.oldKey.empty()) {
            // The old key goes first: as it must do nothing, it leaves the game unchanged for the
            // new key's turn.
            EXPECT_FALSE(Responds(c.response, c.oldKey));
        }
        EXPECT_TRUE(Responds(c.response, c.newKey));
        Restart();
    }
    Play(kOpenSettings);
    EXPECT_EQ(Shown(c.control, c.column), c.newKeyShown);
}

// The cases cover both columns and each kind of response at least once.
INSTANTIATE_TEST_SUITE_P(
    Controls, RemapTest,
    testing::Values(
        RemapCase{"TurnAroundKey", "TurnAround", "ButtonKey", "Q", "T", "T", Response::TurnsAround},
        RemapCase{"WalkForwardKey", "WalkForward", "ButtonKey", "W", "I", "I", Response::Walks},
        // Walking has no gamepad button of its own (the stick walks) until it is given one.
        RemapCase{"WalkBackButton", "WalkBack", "ButtonGamepad", "", "Gamepad LeftStick",
                  "L STICK CLICK", Response::Walks},
        RemapCase{"TurnLeftKey", "TurnLeft", "ButtonKey", "A", "J", "J", Response::Turns},
        RemapCase{"TurnAroundButton", "TurnAround", "ButtonGamepad", "Gamepad LeftShoulder",
                  "Gamepad X", "X", Response::TurnsAround},
        RemapCase{"SpeechKey", "Speech", "ButtonKey", "E", "Left Shift", "LEFT SHIFT",
                  Response::Speaks},
        RemapCase{"PauseButton", "Pause", "ButtonGamepad", "Gamepad Start", "Gamepad RightStick",
                  "R STICK CLICK", Response::Pauses}),
    CaseName());

TEST_F(SettingsPanelTest, AKeyTakenFromAnotherControlLeavesItItsOtherKeysOrSwaps) {
    Play(std::string(kOpenSettings));
    // A control can hold several keys in one column; the button shows them joined by a slash.
    EXPECT_EQ(Shown("Fire", "ButtonKey"), "LEFT CTRL / Z");
    EXPECT_EQ(Shown("Fire", "ButtonGamepad"), "A / RT");
    EXPECT_EQ(Shown("WalkForward", "ButtonKey"), "W / UP");
    EXPECT_EQ(Shown("WalkForward", "ButtonGamepad"), "LEFT STICK");

    // Turning left on W leaves walking forward its arrow key.
    Play("0 click " + ControlButton("TurnLeft", "ButtonKey") + "\n2 key-down W\n3 key-up W\n");
    EXPECT_EQ(Shown("TurnLeft", "ButtonKey"), "W");
    // Losing one of two keys is no swap: walking forward keeps Up, and turning left's old keys are
    // not handed over.
    EXPECT_EQ(Shown("WalkForward", "ButtonKey"), "UP");
    EXPECT_EQ(Hint(), "TURN LEFT: W");
    // Shooting on Q leaves turning around with no key, so it takes shooting's old ones.
    Play("0 click " + ControlButton("Fire", "ButtonKey") + "\n2 key-down Q\n3 key-up Q\n");
    EXPECT_EQ(Shown("Fire", "ButtonKey"), "Q");
    // Q was the one key turning around had. The swap hands over shooting's whole list, both Left
    // Ctrl and Z, and not just one of them.
    EXPECT_EQ(Shown("TurnAround", "ButtonKey"), "LEFT CTRL / Z");
    EXPECT_EQ(Hint(), "SHOOT AND TURN AROUND SWAPPED");
    // The same with a gamepad: the speech button's Y goes to shooting, which gives A and the
    // trigger back.
    Play("0 click " + ControlButton("Fire", "ButtonGamepad") +
         "\n2 key-down Gamepad Y\n3 key-up Gamepad Y\n");
    EXPECT_EQ(Shown("Fire", "ButtonGamepad"), "Y");
    EXPECT_EQ(Shown("Speech", "ButtonGamepad"), "A / RT");

    Play(kCloseAndResume);
    // Plays one frame with the key down, asks for the action while it is still held, then lets go
    // so that the key cannot answer for the next question.
    const auto held = [this](std::string_view key, std::string_view action) {
        Play("0 key-down " + std::string(key) + "\n");
        const bool on = input().GetAction(action);
        Play("0 key-up " + std::string(key) + "\n");
        return on;
    };
    // Each moved key is asked for its new action and mostly for its former one as well, since the
    // labels could be right while the input still obeyed the old keys.
    EXPECT_TRUE(held("Q", "Fire"));
    EXPECT_FALSE(held("Q", "TurnAround"));
    EXPECT_TRUE(held("Z", "TurnAround"));
    EXPECT_FALSE(held("Z", "Fire"));
    EXPECT_TRUE(held("W", "TurnLeft"));
    EXPECT_FALSE(held("W", "WalkForward"));
    EXPECT_TRUE(held("Up", "WalkForward"));
    EXPECT_TRUE(held("Gamepad A", "Speech"));
    EXPECT_FALSE(held("Gamepad A", "Fire"));
}

TEST_F(SettingsPanelTest, WhileWaitingForAKeyNothingElseInTheGameSeesOne) {
    struct Case {
        std::string_view column;
        std::string keys;
        std::string_view hint;
        std::string_view shown;
    };
    // None of them changes the pause control's keys.
    const Case cases[] = {
        {"ButtonKey", Taps({"Escape"}), "NOTHING CHANGED", "P"},
        {"ButtonGamepad", Taps({"Gamepad Back"}), "NOTHING CHANGED", "START"},
        // The other device's keys are passed by while it waits; Back still cancels.
        {"ButtonGamepad", Taps({"P", "Gamepad Back"}), "NOTHING CHANGED", "START"},
        // The developer's kill key belongs to no control the player can change: it waits on.
        {"ButtonKey", Taps({"K"}), "K IS KEPT FOR ANOTHER USE: PRESS ANOTHER", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.keys);
        // Every case starts with the panel closed and the game running, which AskForKey relies on;
        // the last case would otherwise leave the panel still waiting.
        Restart();
        AskForKey("Pause", c.column);
        Play(c.keys);
        EXPECT_EQ(Hint(), c.hint);
        // A cancelled request puts the old key back on the button, while a refused key leaves the
        // dots there because the panel still waits.
        EXPECT_EQ(Shown("Pause", c.column), c.shown);
        EXPECT_FALSE(world->engine().QuitRequested()) << "Escape quits the arena, but not here";
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f) << "P resumes the game, but not here";
        EXPECT_TRUE(world->IsShown(kPanel));
        // The two devices are stored under separate names. Both are checked whichever column was
        // asked, so a key filed under the wrong device would show too.
        EXPECT_FALSE(store().HasKey("SETTINGS_KEY_PAUSE"));
        EXPECT_FALSE(store().HasKey("SETTINGS_BUTTON_PAUSE"));
    }
}

TEST_F(SettingsPanelTest, ClosingThePanelWhileItWaitsGivesTheNextKeyBackToTheGame) {
    AskForKey("Pause", "ButtonKey");
    Play(kCloseAndResume);
    // P already belongs to pausing, so a panel still waiting could swallow it without any visible
    // change of keys. The paused clock is what proves that the key reached the game.
    Play(Hold("P"));
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f) << "P pauses as before";
    EXPECT_EQ(store().HasKey("SETTINGS_KEY_PAUSE"), false);
}

TEST_F(SettingsPanelTest, TheDefaultsButtonForgetsThePlayersKeysForGood) {
    AskForKey("Fire", "ButtonKey");
    Play(Hold("X"));
    // A second change, on the other device, so that the one click on the defaults button has to
    // undo both columns.
    Play("0 click " + ControlButton("Speech", "ButtonGamepad") +
         "\n2 key-down Gamepad X\n3 key-up Gamepad X\n");
    ASSERT_EQ(Shown("Fire", "ButtonKey"), "X");
    // Shooting took X from this control, which received Left Ctrl and Z in return. The test stops
    // here if that failed, as the reset would then have no swap to undo.
    ASSERT_EQ(Shown("RobotFire", "ButtonKey"), "LEFT CTRL / Z") << "swapped";
    Play("0 click " + std::string(kPanel) + "/Box/Controls/ButtonReset\n");
    EXPECT_EQ(Shown("Fire", "ButtonKey"), "LEFT CTRL / Z");
    EXPECT_EQ(Shown("RobotFire", "ButtonKey"), "X");
    EXPECT_EQ(Shown("Speech", "ButtonGamepad"), "Y");

    // The labels above show the reset in the running game; the new world shows that the stored
    // choices are gone as well.
    Restart();
    Play("0 key-down Left Ctrl\n");
    EXPECT_TRUE(input().GetAction("Fire"));
    // Y is pressed in the last frame and not let go, so it is still down when the action is read.
    Play("0 key-up Left Ctrl\n1 key-down Gamepad Y\n");
    EXPECT_TRUE(input().GetAction("Speech"));
}

TEST_F(SettingsPanelTest, TheKeyboardAndTheGamepadWorkTheRemapButtonsToo) {
    struct Case {
        std::string_view right;
        std::string_view submit;
        std::string_view answer;
        std::string_view column;
        std::string_view shown;
    };
    // From the first control (master volume's step down): across its row to the first
    // control's key, then its gamepad button.
    const Case cases[] = {
        {"Right", "Return", "I", "ButtonKey", "I"},
        {"Gamepad DPadRight", "Gamepad A", "Gamepad X", "ButtonGamepad", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.submit));
        Restart();
        Play(std::string(kOpenSettings));
        // The first press shows the focus, the others move it.
        Play(c.column == "ButtonKey" ? Taps({c.right, c.right, c.right})
                                     : Taps({c.right, c.right, c.right, c.right}));
        // The submit key is down in frame 0 and up in frame 1, before the answer comes in frame 2.
        // Were the submit key itself taken as the answer, the label and the hint would name it
        // instead.
        Play(Taps({c.submit, c.answer}));
        EXPECT_EQ(Shown("WalkForward", c.column), c.shown);
        EXPECT_EQ(Hint(), "WALK FORWARD: " + std::string(c.shown)) << "asked once, answered";
    }
}

// The menu, the arena and the levels build the panel from one list; each row must remap the
// control it is named after, whatever order the game keeps its controls in.
TEST_F(SettingsPanelTest, InEveryScenesPanelEachRowRemapsTheControlItIsNamedAfter) {
    struct Case {
        std::string_view scene;
        std::string open;
        std::string panel;
    };
    const Case cases[] = {
        {"Menu", "0 click Canvas/PanelMain/ButtonSettings\n", "Canvas/SettingsPanel"},
        {"Survival", std::string(kOpenSettings), std::string(kPanel)},
        {"GameLevels", std::string(kOpenSettings), std::string(kPanel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        StartScene(c.scene);
        Play(c.open);
        // Fetched inside the loop because StartScene has just replaced the world.
        const auto& bindings = world->engine().GetSubsystem<game::ControlBindings>();
        for (std::size_t control = 0; control < game::kRemappableControls.size(); ++control) {
            const std::string row = c.panel + "/Box/Controls/Control" +
                                    std::string(game::kRemappableControls[control].action);
            // The first control gets key 1, the second key 2 and so on. As no two rows share a
            // key, a row wired to another control's index fails the check on the bindings.
            const std::string key = std::to_string(control + 1);
            // The click comes in frame 0 and the key in frames 2 and 3, which leaves frame 1
            // between the request and its answer.
            Play("0 click " + row + "/ButtonKey\n" + Taps({key}, 2));
            EXPECT_EQ(bindings.Keys(control, game::InputDevice::Keyboard),
                      std::vector<std::string>{key})
                << row;
            EXPECT_EQ(world->Label(row + "/ButtonKey/Label").Text(), key);
        }
    }
}

TEST_F(SettingsPanelTest, ABrokenStoredChoiceFallsBackToTheContentsKeys) {
    // The values run from text that is not JSON, through JSON of the wrong shape, to proper lists
    // holding a key that this column cannot take: a gamepad button, and the key kept for another
    // use.
    const std::string_view values[] = {"not json", "[1, 2]", "{\"W\": 1}", "[\"Gamepad B\"]",
                                       "[\"K\"]"};
    for (std::string_view value : values) {
        SCOPED_TRACE(value);
        // The stored name says SHOOT where the control is called Fire. The value is written
        // through the old world's store and read by the next one, so the restart has to follow it.
        store().SetString("SETTINGS_KEY_SHOOT", value);
        Restart();
        Play(std::string(kOpenSettings));
        EXPECT_EQ(Shown("Fire", "ButtonKey"), "LEFT CTRL / Z");
    }
}

TEST_F(SettingsPanelTest, TheFullscreenKeyIsKeptLikeThePanelsSwitch) {
    auto& control = world->engine().GetSubsystem<engine::WindowControl>();
    // Switches the window directly, without the panel, to show that the choice is stored on this
    // way too.
    control.ToggleFullscreen();
    // The fallback of -1 tells a missing entry from a stored 0, which would mean windowed.
    EXPECT_EQ(store().GetInt("SETTINGS_FULLSCREEN", -1), 1);
    Restart();
    EXPECT_TRUE(window().fullscreen);
    Play(std::string(kOpenSettings));
    EXPECT_TRUE(ToggleOn("Fullscreen"));
    // The reference taken at the top belongs to the world before the restart, so the subsystem is
    // looked up again.
    world->engine().GetSubsystem<engine::WindowControl>().ToggleFullscreen();
    EXPECT_EQ(store().GetInt("SETTINGS_FULLSCREEN", -1), 0);
}

// The d-pad and the arrows show the keyboard and gamepad focus; in play they must find nothing
// to focus, or the gamepad's A and Enter, which shoot, would also press it.
TEST_F(SettingsPanelTest, InPlayTheDpadAndTheArrowsFindNoButtonToFocus) {
    for (const std::string_view scene : {"Survival", "GameLevels"}) {
        SCOPED_TRACE(scene);
        StartScene(scene);
        auto& navigator = world->engine().GetSubsystem<engine::UiSystem>().Navigator();
        Play(Taps({"Gamepad DPadUp", "Up", "Gamepad DPadRight"}));
        EXPECT_EQ(navigator.Focused(), nullptr);
        Play(kOpenSettings);
        // The same press with a panel open must find a button; otherwise the check above would
        // also pass if the d-pad did nothing at all.
        Play(Taps({"Gamepad DPadUp"}));
        EXPECT_NE(navigator.Focused(), nullptr) << "in the panels it does";
    }
}

TEST_F(SettingsPanelTest, ThePanelsChoicesChangeTheRunningGameAndOutliveARestart) {
    EXPECT_FALSE(world->IsShown(kPanel));
    EXPECT_FLOAT_EQ(audio().GroupVolume(engine::SoundGroup::Music), 1.0f);
    EXPECT_EQ(window(), engine::DisplayMode{});
    // The steps are tenths: two clicks down take the music from 1.0 to 0.8 and one takes the
    // master volume to 0.9, while a click up on the effects, already at 1.0, changes nothing.
    Play("0 click Canvas/Game/ButtonPause\n"
         "2 click Canvas/GamePause/ButtonSettings\n"
         "4 click Canvas/GamePause/SettingsPanel/Box/VolumeMusic/ButtonDown\n"
         "6 click Canvas/GamePause/SettingsPanel/Box/VolumeMusic/ButtonDown\n"
         "8 click Canvas/GamePause/SettingsPanel/Box/VolumeMaster/ButtonDown\n"
         "9 click Canvas/GamePause/SettingsPanel/Box/VolumeEffects/ButtonUp\n"
         "10 toggle Canvas/GamePause/SettingsPanel/Box/Fullscreen/Toggle on\n"
         "12 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n"
         "13 toggle Canvas/GamePause/SettingsPanel/Box/VerticalSync/Toggle off\n"
         "14 toggle Canvas/GamePause/SettingsPanel/Box/PauseInBackground/Toggle off\n");
    ASSERT_TRUE(world->IsShown(kPanel));
    EXPECT_NEAR(audio().GroupVolume(engine::SoundGroup::Music), 0.8f, 1e-5f);
    EXPECT_NEAR(audio().MasterVolume(), 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(audio().GroupVolume(engine::SoundGroup::Effects), 1.0f) << "full stays full";
    EXPECT_NEAR(VolumeBar("Music").Value(), 0.8f, 1e-5f);
    EXPECT_EQ(window(), (engine::DisplayMode{{1600, 900}, true, false}));
    EXPECT_EQ(world->Label(std::string(kPanel) + "/Box/WindowSize/ButtonSize/Label").Text(),
              "1600 x 900");
    Play("0 click Canvas/GamePause/SettingsPanel/Box/ButtonBack\n");
    EXPECT_FALSE(world->IsShown(kPanel));
    EXPECT_TRUE(world->IsShown("Canvas/GamePause")) << "back on the pause panel it came from";

    Restart();
    // Sound and window are checked before the panel is opened, so the stored choices must be
    // applied when the game starts and not when the panel first shows them.
    EXPECT_NEAR(audio().GroupVolume(engine::SoundGroup::Music), 0.8f, 1e-5f);
    EXPECT_NEAR(audio().MasterVolume(), 0.9f, 1e-5f);
    EXPECT_EQ(window(), (engine::DisplayMode{{1600, 900}, true, false}));
    Play("0 click Canvas/Game/ButtonPause\n"
         "2 click Canvas/GamePause/ButtonSettings\n");
    EXPECT_NEAR(VolumeBar("Music").Value(), 0.8f, 1e-5f);
    EXPECT_TRUE(ToggleOn("Fullscreen"));
    EXPECT_FALSE(ToggleOn("VerticalSync"));
    EXPECT_FALSE(ToggleOn("PauseInBackground"));
}

TEST_F(SettingsPanelTest, VolumesStopAtSilenceAndFullAndTheWindowSizesGoRound) {
    std::string presses = "0 click Canvas/Game/ButtonPause\n"
                          "1 click Canvas/GamePause/ButtonSettings\n";
    // Frames 2 to 13 make twelve clicks of a tenth each, two more than it takes to get from full
    // to silence, so the last two press against the lower end.
    for (int frame = 2; frame < 14; ++frame) {
        presses += std::to_string(frame) +
                   " click Canvas/GamePause/SettingsPanel/Box/VolumeEffects/" + "ButtonDown\n";
    }
    presses += "14 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n"
               "15 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n";
    Play(presses);
    EXPECT_FLOAT_EQ(audio().GroupVolume(engine::SoundGroup::Effects), 0.0f);
    EXPECT_FLOAT_EQ(VolumeBar("Effects").Value(), 0.0f);
    // One click on the size gives 1600 x 900, as the test above shows, so the second gives 1920 x
    // 1080 and the third, below, wraps round.
    EXPECT_EQ(window().size, glm::ivec2(1920, 1080));
    Play("0 click Canvas/GamePause/SettingsPanel/Box/VolumeEffects/ButtonUp\n"
         "1 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n");
    // One step up from silence is heard at once: had the two surplus clicks been counted, the
    // volume would still be below zero here.
    EXPECT_NEAR(audio().GroupVolume(engine::SoundGroup::Effects), 0.1f, 1e-5f);
    EXPECT_EQ(window().size, glm::ivec2(1280, 720)) << "after the largest comes the smallest";
}

TEST_F(SettingsPanelTest, LosingTheFocusPausesAGameThatResumesWhereItWas) {
    // The 30 frames before the focus goes give the game some survived time, so a clock set back to
    // zero would be noticed.
    Play("30 focus off\n");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(world->IsShown("Canvas/GamePause"));
    // Taken while the game is paused, then compared after 31 more steps to show that neither the
    // clock nor the player moved.
    const float survived = game::GameModel::TimeSurvived;
    const engine::Vec3 at = world->Object("Stickman").transform().Position();
    Play("30 focus on\n");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f) << "coming back, the player resumes when ready";
    EXPECT_FLOAT_EQ(game::GameModel::TimeSurvived, survived);
    EXPECT_EQ(world->Object("Stickman").transform().Position(), at);

    // Frames 0 to 59 are played before the focus goes in frame 60: sixty steps, about one second.
    // The tolerance of 0.05 allows for a few steps at either end.
    Play("0 click Canvas/GamePause/ButtonResume\n"
         "60 focus off\n");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_NEAR(game::GameModel::TimeSurvived, survived + 1.0f, 0.05f);
}

TEST_F(SettingsPanelTest, WithTheOptionOffTheGameRunsOnInTheBackground) {
    Play("0 click Canvas/Game/ButtonPause\n"
         "1 click Canvas/GamePause/ButtonSettings\n"
         "2 toggle Canvas/GamePause/SettingsPanel/Box/PauseInBackground/Toggle off\n"
         "3 click Canvas/GamePause/SettingsPanel/Box/ButtonBack\n"
         "4 click Canvas/GamePause/ButtonResume\n"
         "6 focus off\n");
    // The script ends with the focus still away, so this is the speed of the game in the
    // background, not after a return.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(world->IsShown("Canvas/Game"));
}

} // namespace
} // namespace game_tests
