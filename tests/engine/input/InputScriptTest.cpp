/*
 * Parses text scripts that give input events by frame number, and checks both the events found and
 * the messages for bad lines. The verbs a script may use, with the kinds of their arguments, are
 * handed to the parser, and running an event calls the handler of its verb. The last test feeds
 * the input state directly and reads keys and axes frame by frame.
 */
#include "engine/input/InputScript.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using Arg = engine::ScriptVerbs::Arg;

// The handlers keep the pointer, so a list passed in must outlive the verbs; with null they record
// nothing.
engine::ScriptVerbs Verbs(std::vector<std::string>* ran = nullptr) {
    engine::ScriptVerbs verbs;
    auto note = [ran](const engine::ScriptEvent& e) {
        if (ran != nullptr) {
            std::string text = e.verb;
            for (const auto& arg : e.args) {
                text += "|" + arg;
            }
            ran->push_back(text);
        }
    };
    // Rest takes what remains of the line as one argument, so a key name such as Left Ctrl keeps
    // its blank.
    verbs.Add("key-down", {Arg::Rest}, note);
    verbs.Add("axis", {Arg::Word, Arg::Number}, note);
    verbs.Add("toggle", {Arg::Word, Arg::OnOff}, note);
    verbs.Add("quit", {}, note);
    return verbs;
}

TEST(InputScriptTest, ParsesEventsByFrameWithCommentsAndKeyNamesWithBlanks) {
    std::vector<std::string> ran;
    const auto verbs = Verbs(&ran);
    // Frame 3 stands after frame 10 here: lines need not be in frame order, and the last frame is
    // the highest.
    const auto script = engine::InputScript::Parse("# walk and shoot\n"
                                                   "10 key-down Left Ctrl  # hold fire\n"
                                                   "\n"
                                                   "3 axis Vertical 0.5\n"
                                                   "10 toggle Canvas/Sound off\n",
                                                   verbs);
    ASSERT_EQ(script.EventsAt(10).size(), 2u);
    EXPECT_EQ(script.EventsAt(3).size(), 1u);
    EXPECT_EQ(script.LastFrame(), 10);
    for (const auto* event : script.EventsAt(10)) {
        verbs.Run(*event);
    }
    // Events of one frame keep the order of their lines.
    EXPECT_EQ(ran, (std::vector<std::string>{"key-down|Left Ctrl", "toggle|Canvas/Sound|off"}));
}

TEST(InputScriptTest, LinesThatMakeNoSenseNameTheirLine) {
    const auto verbs = Verbs();
    const std::pair<const char*, const char*> cases[] = {
        {"1 quit\nx quit\n", "line 2: expected a frame number"},
        {"1 jump\n", "line 1: unknown event \"jump\""},
        {"1 axis Vertical\n", "line 1: \"axis\" needs more arguments"},
        {"1 axis Vertical fast\n", "line 1: expected a number"},
        {"1 toggle A maybe\n", "line 1: expected on or off"},
        {"1 quit now\n", "line 1: too many arguments"},
        {"-1 quit\n", "line 1: expected a frame number"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            engine::InputScript::Parse(text, verbs);
            // Without this a line that is wrongly accepted would pass unnoticed, as nothing would
            // be thrown.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST(InputStateTest, KeysAndAxesFromTheKeyboardAndOtherSources) {
    engine::Input input;
    input.OnKeyDown("W");
    input.OnKeyDown("Left");
    input.GatherInput();
    EXPECT_TRUE(input.GetKeyDown("W"));
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1.0f);
    // A second gather without new events ends the key's down edge but leaves it held.
    input.GatherInput();
    EXPECT_FALSE(input.GetKeyDown("W"));
    EXPECT_TRUE(input.GetKey("W"));

    input.OnKeyUp("W");
    input.OnKeyUp("Left");
    // With both keys up, the joystick's value is what the axis gives.
    input.SetAxisSource("Vertical", "joystick", -0.4f);
    input.GatherInput();
    EXPECT_TRUE(input.GetKeyUp("W"));
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -0.4f);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

} // namespace
