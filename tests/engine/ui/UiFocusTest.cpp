/*
 * Drives keyboard and gamepad focus over UI controls and checks where it goes, what it presses and
 * how it is drawn. Keys enter through the input subsystem and act when the world steps, after
 * which the tests read the navigator's focused control or the names collected by the click
 * listeners. The first arrow only reveals the focus; later ones move it. The grid built in the
 * constructor is shared by the tests, some of which switch off the buttons they do not need.
 */
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiFocusNavigator.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiButton;

// Six buttons in two rows of three, 200 x 80 each:
//   A B C
//   D E F
class UiFocusTest : public ::testing::Test {
protected:
    UiFocusTest() {
        const char* names = "ABCDEF";
        for (int i = 0; i < 6; ++i) {
            const std::string name(1, names[i]);
            // Columns are 300 apart and rows 200 apart, so E (i = 4) sits at 100 + 300 = 400
            // across and 100 + 200 = 300 down.
            const Rect at{100.0f + 300.0f * static_cast<float>(i % 3),
                          100.0f + 200.0f * static_cast<float>(i / 3), 200.0f, 80.0f};
            UiButton& button = ui.AddWith<UiButton>(name, ui.canvas(), at);
            // The name is copied because the loop's string is gone by the time a click arrives.
            button.Clicked().AddListener([this, name] { clicks.push_back(name); });
            buttons.push_back(&button);
        }
    }

    // Holds the key for one frame and releases it in the next, so one call covers both the press
    // and the click that follows on release.
    void Press(const std::string& key) {
        ui.input().OnKeyDown(key);
        ui.world().Step();
        ui.input().OnKeyUp(key);
        ui.world().Step();
    }

    // Gives an empty string when no control is focused, which lets tests compare a hidden focus
    // like any name.
    std::string Focused() {
        const engine::UiSelectable* focused = ui.ui().Navigator().Focused();
        return focused != nullptr ? focused->gameObject().Name() : "";
    }

    // Presses `keys` in turn and writes down where the focus is after each.
    std::vector<std::string> Walk(const std::vector<std::string>& keys) {
        std::vector<std::string> visited;
        for (const std::string& key : keys) {
            Press(key);
            visited.push_back(Focused());
        }
        return visited;
    }

    testing_support::UiFixture ui;
    std::vector<UiButton*> buttons;
    std::vector<std::string> clicks;
};

TEST_F(UiFocusTest, TheFirstArrowShowsTheFocusAndLaterOnesMoveItToTheNearestAhead) {
    EXPECT_EQ(Focused(), "");
    // The first Down only shows A. The third Right stays on C and the last Up stays on A, because
    // no button lies further that way; the focus does not wrap around.
    EXPECT_EQ(
        Walk({"Down", "Right", "Right", "Right", "Down", "Left", "Gamepad DPadLeft", "Up", "Up"}),
        (std::vector<std::string>{"A", "B", "C", "C", "F", "E", "D", "A", "A"}));
}

TEST_F(UiFocusTest, EnterPressesTheFocusedControlAndClicksOnRelease) {
    Walk({"Right", "Right"});
    bool pressed = false;
    buttons[1]->Pressed().AddListener([&pressed] { pressed = true; });
    ui.input().OnKeyDown("Return");
    ui.world().Step();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(clicks.empty()) << "the click comes when the key goes up";
    ui.input().OnKeyUp("Return");
    ui.world().Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(UiFocusTest, AKeyThatGoesDownAndUpWithinOneFrameStillClicks) {
    Walk({"Right"});
    ui.input().OnKeyDown("Return");
    ui.input().OnKeyUp("Return");
    ui.world().Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
    // A full press afterwards shows that the short one left no key counted as still held.
    Press("Return");
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"})) << "and the next press works as well";
}

TEST_F(UiFocusTest, APointerHidesTheFocusUntilTheNextArrow) {
    Walk({"Right", "Right"});
    // This point lies right of the last column, which ends at 900, and below the lower row, which
    // ends at 380, so the tap itself clicks nothing.
    ui.Tap({1000, 500});
    EXPECT_EQ(Focused(), "");
    Press("Return");
    EXPECT_TRUE(clicks.empty()) << "a hidden focus presses nothing";
    EXPECT_EQ(Walk({"Down"}), (std::vector<std::string>{"B"})) << "it comes back where it was";
}

TEST_F(UiFocusTest, SkipsControlsThatOptOutOrThatAPanelCovers) {
    // The top row alone, so nothing else lies to the right of A.
    for (int lower = 3; lower < 6; ++lower) {
        buttons[static_cast<std::size_t>(lower)]->gameObject().SetActive(false);
    }
    buttons[1]->SetNavigable(false);
    // The cover spans 650 to 950 across and 50 to 230 down, which encloses C (700 to 900, 100 to
    // 180) but leaves B, ending at 600, in the open.
    auto& cover = ui.AddWith<engine::UiImage>("Cover", ui.canvas(), {650, 50, 300, 180});
    EXPECT_EQ(Walk({"Right", "Right"}), (std::vector<std::string>{"A", "A"}))
        << "B opts out, C lies under the cover";
    cover.gameObject().SetActive(false);
    // With the cover gone C can be reached, and B is passed over because it is still not
    // navigable.
    EXPECT_EQ(Walk({"Right"}), (std::vector<std::string>{"C"}));
    buttons[2]->SetInteractable(false);
    ui.world().Step();
    EXPECT_EQ(Focused(), "A") << "a control that takes no input gives the focus back";
}

TEST_F(UiFocusTest, AFocusedControlThatGoesAwayHandsTheFocusToTheFirstOneLeft) {
    // Shows A, moves down to D, then right to E.
    Walk({"Down", "Down", "Right"});
    ASSERT_EQ(Focused(), "E");
    buttons[4]->gameObject().SetActive(false);
    ui.world().Step();
    EXPECT_EQ(Focused(), "A");
}

TEST_F(UiFocusTest, MovingOntoAControlScrolledAwayBringsItIntoView) {
    for (UiButton* button : buttons) {
        button->gameObject().SetActive(false);
    }
    GameObject& view = ui.Add("View", ui.canvas(), {100, 100, 300, 200});
    auto& scroll = view.AddComponent<engine::UiScrollView>();
    // The content is three times as tall as its view. Low starts at 100 + 480 = 580 on screen
    // while the view ends at 300, so the list has to scroll before Low can be seen whole.
    GameObject& content = ui.Add("Content", view, {0, 0, 300, 600});
    scroll.SetContent(&content);
    auto& top = ui.AddWith<UiButton>("Top", content, {20, 20, 200, 80});
    auto& low = ui.AddWith<UiButton>("Low", content, {20, 480, 200, 80});
    (void)top;
    EXPECT_EQ(Walk({"Down", "Down"}), (std::vector<std::string>{"Top", "Low"}));
    const Rect shown = low.ScreenRect();
    EXPECT_GE(shown.y, 100.0f);
    EXPECT_LE(shown.y + shown.height, 300.0f + 0.01f);
}

TEST_F(UiFocusTest, TheFocusIsDrawnAsAFrameAroundItsControl) {
    const auto commands = [&] { return ui.ui().DrawList().Commands().size(); };
    ui.world().Step();
    const std::size_t unfocused = commands();
    Walk({"Right"});
    // The frame adds four commands after those already there, so the old count is the index of its
    // first piece. That piece starts left of the button and is wider than it.
    ASSERT_EQ(commands(), unfocused + 4);
    const Rect top = ui.ui().DrawList().Commands()[unfocused].rect;
    EXPECT_LT(top.x, 100.0f);
    EXPECT_GT(top.width, 200.0f);
}

} // namespace
