/*
 * Plays input scripts against a small UI in a headless run and checks in which frame each event
 * arrives, or what is logged when a command cannot act. SetUp registers the UI verbs and hooks the
 * controls to a journal component. Run then parses the text with those verbs and steps the engine
 * for a given number of frames. Each script line starts with the frame it acts in.
 */
#include "engine/input/InputScript.h"
#include "engine/platform/HeadlessShell.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiScriptVerbs.h"
#include "engine/ui/UiToggle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Notes the frame of every event it hears.
class FrameJournal : public engine::Component {
public:
    // Counts finished updates, so an event raised in the input step of frame 2 reads 2: frames 0
    // and 1 have already been updated.
    void Update() override { ++frame; }
    void Note(const std::string& what) { entries.push_back(what + " " + std::to_string(frame)); }
    int frame = 0;
    std::vector<std::string> entries;
};

class UiScriptTest : public ::testing::Test {
protected:
    testing_support::UiFixture ui;
    engine::ScriptVerbs verbs;
    FrameJournal* journal = nullptr;

    void SetUp() override {
        // The verbs have to be in place before Run, because parsing looks them up.
        engine::AddUiScriptVerbs(verbs, ui.engine());
        engine::GameObject& game = ui.Add("Game", ui.canvas(), {0, 0, 1280, 720});
        auto& shoot = ui.AddWith<engine::UiButton>("ButtonShoot", game, {1000, 500, 200, 200});
        journal = &ui.world().Create("Journal").AddComponent<FrameJournal>();
        shoot.Pressed().AddListener([this] { journal->Note("press"); });
        shoot.Released().AddListener([this] { journal->Note("release"); });
        shoot.Clicked().AddListener([this] { journal->Note("click"); });
        auto& optOut = ui.AddWith<engine::UiToggle>("OptOut", game, {0, 0, 50, 50});
        optOut.ValueChanged().AddListener([this](bool on) { journal->Note(on ? "on" : "off"); });
    }

    void Run(std::string_view text, long frames) {
        const engine::InputScript script = engine::InputScript::Parse(text, verbs);
        engine::HeadlessOptions options;
        options.frames = frames;
        // The options hold pointers to these locals and to the fixture's verbs, which outlive the
        // call below.
        options.script = &script;
        options.verbs = &verbs;
        engine::RunHeadless(ui.engine(), options);
    }
};

// Presses land in the input step of their frame, before that frame's Update.
TEST_F(UiScriptTest, PressReleaseClickAndToggleActOnControlsByPath) {
    Run("2 press Canvas/Game/ButtonShoot\n"
        "5 release Canvas/Game/ButtonShoot\n"
        "6 click Canvas/Game/ButtonShoot\n"
        "7 toggle Canvas/Game/OptOut on\n"
        "8 toggle Canvas/Game/OptOut on\n",
        10);
    // One click command yields press, release and click in a single frame. The second "toggle on"
    // leaves no entry because the value is already on.
    EXPECT_EQ(journal->entries,
              (std::vector<std::string>{"press 2", "release 5", "click 5", "press 6", "release 6",
                                        "click 6", "on 7"}));
}

TEST_F(UiScriptTest, ControlsThatCannotBeWorkedLeaveALogLineAndNothingElse) {
    // Hiding the parent is enough to hide ButtonShoot, which stays active itself.
    ui.engine().FindObject("Game")->SetActive(false);
    Run("1 click Canvas/Game/NoSuchButton\n"
        "2 press Canvas/Game/ButtonShoot\n"
        "3 release Canvas/Game/ButtonShoot\n"
        "4 toggle Canvas/Journal on\n",
        6);
    EXPECT_TRUE(journal->entries.empty());
    // The release is refused because the press before it never took hold. Journal is a root
    // object, so no object answers to the path Canvas/Journal.
    EXPECT_EQ(ui.world().log().Lines(),
              (std::vector<std::string>{
                  "input script line 1: click Canvas/Game/NoSuchButton finds no object",
                  "input script line 2: press Canvas/Game/ButtonShoot is hidden",
                  "input script line 3: release Canvas/Game/ButtonShoot was not pressed by the "
                  "script",
                  "input script line 4: toggle Canvas/Journal finds no object"}));
}

TEST_F(UiScriptTest, TouchesPressWhatTheyLandOn) {
    // Coordinates are fractions of the screen: 0.86 x 1280 is about 1101 and 0.83 x 720 about 598,
    // inside ButtonShoot (1000 to 1200, 500 to 700). The move stays inside it, so lifting the
    // finger clicks.
    Run("1 touch-down 4 0.86 0.83\n"
        "3 touch-move 4 0.87 0.84\n"
        "4 touch-up 4\n",
        6);
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"press 1", "release 4", "click 4"}));
}

} // namespace
