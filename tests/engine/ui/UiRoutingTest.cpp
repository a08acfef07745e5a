/*
 * Sends mouse and touch input at chosen pixels and checks which control receives it and which
 * events follow. Positions become screen fractions, wait in the input subsystem and are routed
 * when the world steps; button listeners then write to a journal, so both the events and their
 * order can be compared. The cases cover overlapping controls, several fingers, taps shorter than
 * a frame, controls that vanish while held, and drags that scroll a list. A press and its release
 * are separate events, and a click follows only some releases.
 */
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiButton;
using engine::Vec2;

// Writes "press NAME", "release NAME" and "click NAME" into one shared journal.
void Record(UiButton& button, const std::string& name, std::vector<std::string>& journal) {
    // The journal is held by reference so that events of several buttons interleave in one list in
    // the order they happen; the name is copied because the caller's string may be temporary.
    button.Pressed().AddListener([&journal, name] { journal.push_back("press " + name); });
    button.Released().AddListener([&journal, name] { journal.push_back("release " + name); });
    button.Clicked().AddListener([&journal, name] { journal.push_back("click " + name); });
}

class UiRoutingTest : public ::testing::Test {
protected:
    testing_support::UiFixture ui;
    std::vector<std::string> journal;

    UiButton& Button(const std::string& name, GameObject& parent, Rect at) {
        auto& button = ui.AddWith<UiButton>(name, parent, at);
        Record(button, name, journal);
        return button;
    }
};

TEST_F(UiRoutingTest, PanelSwitchDecidesWhatIsDrawnAndPressed) {
    GameObject& game = ui.Add("Game", ui.canvas(), {0, 0, 1280, 720});
    GameObject& pause = ui.Add("Pause", ui.canvas(), {0, 0, 1280, 720});
    // The button gets an image so that it leaves a draw command; the panel, with only a rectangle,
    // leaves none.
    Button("Shoot", game, {100, 100, 200, 100}).gameObject().AddComponent<engine::UiImage>();
    Button("Resume", pause, {100, 100, 200, 100})
        .gameObject()
        .AddComponent<engine::UiImage>()
        .SetColor({0, 1, 0, 1});
    pause.SetActive(false);

    ui.Tap({150, 150});
    // Both buttons cover the same area, so the single command and its colour tell which panel is
    // active. White is the image's colour when none is set.
    ASSERT_EQ(ui.ui().DrawList().Commands().size(), 1u);
    EXPECT_EQ(ui.ui().DrawList().Commands()[0].color, engine::Vec4(1.0f));

    game.SetActive(false);
    pause.SetActive(true);
    ui.Tap({150, 150});
    ASSERT_EQ(ui.ui().DrawList().Commands().size(), 1u);
    EXPECT_EQ(ui.ui().DrawList().Commands()[0].color, engine::Vec4(0, 1, 0, 1));

    EXPECT_EQ(journal,
              (std::vector<std::string>{"press Shoot", "release Shoot", "click Shoot",
                                        "press Resume", "release Resume", "click Resume"}));
}

TEST_F(UiRoutingTest, TopmostThingUnderThePointerDecides) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each receives
        // the case's own fixture and the button to be covered.
        void (*cover)(testing_support::UiFixture&, GameObject& back);
        // Null means that no button may be clicked.
        const char* expected;
    };
    const Case cases[] = {
        {"later sibling wins",
         [](testing_support::UiFixture& f, GameObject&) {
             f.AddWith<UiButton>("Front", f.canvas(), {50, 50, 100, 100});
         },
         "Front"},
        {"an image in front shields",
         [](testing_support::UiFixture& f, GameObject&) {
             f.AddWith<engine::UiImage>("Shield", f.canvas(), {0, 0, 400, 400});
         },
         nullptr},
        {"a label in front lets presses through",
         [](testing_support::UiFixture& f, GameObject&) {
             f.AddWith<engine::UiLabel>("Caption", f.canvas(), {0, 0, 400, 400}).SetText("Hi");
         },
         "Back"},
        {"a fade group that does not block lets presses through",
         [](testing_support::UiFixture& f, GameObject&) {
             GameObject& overlay = f.Add("Overlay", f.canvas(), {0, 0, 400, 400});
             overlay.AddComponent<engine::UiFadeGroup>().SetBlocksRaycasts(false);
             f.AddWith<UiButton>("Front", overlay, {0, 0, 400, 400});
         },
         "Back"},
        {"a child image of the button passes the press to it",
         [](testing_support::UiFixture& f, GameObject& back) {
             // The icon covers the tapped point but has no button of its own, so the press goes up
             // to its parent.
             f.AddWith<engine::UiImage>("Icon", back, {0, 0, 100, 100});
         },
         "Back"},
        {"a non-interactable button on top swallows the press",
         [](testing_support::UiFixture& f, GameObject&) {
             f.AddWith<UiButton>("Locked", f.canvas(), {50, 50, 100, 100}).SetInteractable(false);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps one case's covers from lying over the next.
        testing_support::UiFixture fixture;
        auto& back = fixture.AddWith<UiButton>("Back", fixture.canvas(), {0, 0, 200, 200});
        c.cover(fixture, back.gameObject());
        std::vector<std::string> clicks;
        // Collected after the cover is added, so a button it brings along is listened to as well.
        for (UiButton* button : fixture.canvas().GetComponentsInChildren<UiButton>()) {
            button->Clicked().AddListener(
                [&clicks, button] { clicks.push_back(button->gameObject().Name()); });
        }
        // This point lies inside Back (0 to 200), the small front buttons (50 to 150) and the
        // larger covers, so stacking decides and not position.
        fixture.Tap({75, 75});
        EXPECT_EQ(clicks,
                  c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
    }
}

TEST_F(UiRoutingTest, EachTouchHoldsItsOwnControl) {
    Button("Stick", ui.canvas(), {0, 400, 300, 300});
    Button("Shoot", ui.canvas(), {1000, 400, 200, 200});

    ui.input().OnTouchDown(7, ui.Fraction({100, 500}));
    ui.world().Step();
    ui.input().OnTouchDown(3, ui.Fraction({1100, 500}));
    // Touch 7 leaves Stick, which ends at 300, yet Stick stays pressed until that finger lifts. It
    // then gets a release without a click, since the finger is no longer over it.
    ui.input().OnTouchMove(7, ui.Fraction({900, 500}));
    ui.world().Step();
    ui.input().OnTouchUp(3);
    ui.world().Step();
    ui.input().OnTouchUp(7);
    ui.world().Step();

    // The finger that slid off the stick onto the shoot button neither presses nor clicks it.
    EXPECT_EQ(journal, (std::vector<std::string>{"press Stick", "press Shoot", "release Shoot",
                                                 "click Shoot", "release Stick"}));
}

TEST_F(UiRoutingTest, TapBetweenTwoFramesStillClicks) {
    Button("Shoot", ui.canvas(), {0, 0, 200, 200});
    ui.input().OnTouchDown(1, ui.Fraction({50, 50}));
    ui.input().OnTouchUp(1);
    ui.world().Step();
    // Both events arrived before this step, but only the press is delivered in it; release and
    // click wait for the next, so the button is held for one frame.
    EXPECT_EQ(journal, std::vector<std::string>{"press Shoot"});
    ui.world().Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"press Shoot", "release Shoot", "click Shoot"}));
}

TEST_F(UiRoutingTest, HidingAHeldButtonReleasesItWithoutAClick) {
    UiButton& shoot = Button("Shoot", ui.canvas(), {0, 0, 200, 200});
    ui.MouseDown({50, 50});
    shoot.gameObject().SetActive(false);
    ui.world().Step();
    EXPECT_FALSE(shoot.IsHeld());
    // Shown again before the mouse comes up, the button does not resume the old hold: the journal
    // gains neither a second release nor a click.
    shoot.gameObject().SetActive(true);
    ui.MouseUp({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"press Shoot", "release Shoot"}));
}

TEST_F(UiRoutingTest, ListenersOfADestroyedOwnerAreDropped) {
    UiButton& shoot = Button("Shoot", ui.canvas(), {0, 0, 200, 200});
    GameObject& player = ui.world().Create("Player");
    auto& controller = player.AddComponent<engine::Component>();
    int calls = 0;
    // Passing a component as owner ties the listener to its lifetime, so the second tap, made
    // after the player is destroyed, is not counted.
    shoot.Clicked().AddListener(controller, [&calls] { ++calls; });
    ui.Tap({50, 50});
    ui.engine().Destroy(player);
    ui.world().Step();
    ui.Tap({50, 50});
    EXPECT_EQ(calls, 1);
}

TEST_F(UiRoutingTest, DraggingAListButtonScrollsInsteadOfClicking) {
    GameObject& view = ui.Add("Levels", ui.canvas(), {0, 0, 400, 300});
    auto& scroll = view.AddComponent<engine::UiScrollView>();
    GameObject& content = ui.Add("Content", view, {0, 0, 400, 1000});
    scroll.SetContent(&content);
    Button("Level1", content, {0, 0, 400, 100});
    Button("Level4", content, {0, 300, 400, 100});
    const auto* contentRect = content.GetComponent<engine::UiRect>();

    ui.MouseDown({200, 80});
    // The pointer moves up from 80 to 20, so the content follows by -60. The drag also costs
    // Level1 its click, although the mouse went down on it and it still got a release.
    ui.input().OnPointerMove(ui.Fraction({200, 20}));
    ui.world().Step();
    ui.MouseUp({200, 20});
    EXPECT_EQ(contentRect->Offset().y, -60.0f);

    // Pulling the list down past its top edge stops at the edge.
    ui.MouseDown({200, 150});
    // A pull of 140 from offset -60 would reach 80, but the offset is held at 0. The drag starts
    // at 150, in the gap between the two buttons, so the journal stays as it was.
    ui.input().OnPointerMove(ui.Fraction({200, 290}));
    ui.world().Step();
    ui.MouseUp({200, 290});
    EXPECT_EQ(contentRect->Offset().y, 0.0f);

    // The part of a button scrolled out of the viewport takes no presses.
    scroll.MoveContent({0, -50});
    // Level4 now spans 300 - 50 = 250 to 350 while the viewport ends at 300, so 280 finds it and
    // 320 finds nothing.
    const engine::UiControl* visiblePart = ui.ui().ControlAt({200, 280});
    ASSERT_NE(visiblePart, nullptr);
    EXPECT_EQ(visiblePart->gameObject().Name(), "Level4");
    EXPECT_EQ(ui.ui().ControlAt({200, 320}), nullptr);

    EXPECT_EQ(journal, (std::vector<std::string>{"press Level1", "release Level1"}));
}

} // namespace
