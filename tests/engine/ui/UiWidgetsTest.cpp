/*
 * Checks the geometry, state and drawing of single UI elements: canvas scaling, rectangle
 * placement, toggles, bars, fade groups, and buttons bound in scene content. Most tests build a
 * small canvas, set properties, and read back a screen rectangle or the draw list, which is read
 * after a world step. The table-driven tests make a new fixture for each row. The last test loads
 * a scene from JSON, so its component type and method must be registered before loading.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiDrawCommand;
using engine::Vec2;

// Compares with a small tolerance because scaled positions can carry rounding error.
void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(UiCanvasTest, ScalesWithTheScreenByWidthHeightOrABlend) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Against the 1280 x 720 reference the scale fits width ratio^(1 - match) x height
    // ratio^match. In the last row the ratios are 2 and 0.5, and an even blend gives 1; a plain
    // average would give 1.25.
    const Case cases[] = {
        {{1280, 720}, 0.3f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{1280, 1440}, 0.0f, 1.0f},
        {{1280, 1440}, 1.0f, 2.0f},
        {{1280, 1440}, 0.5f, std::sqrt(2.0f)},
        {{2560, 720}, 0.0f, 2.0f},
        {{2560, 360}, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        testing_support::UiFixture ui;
        ui.input().SetScreenSize(c.screen);
        ui.canvas().GetComponent<engine::UiCanvas>()->SetMatchWidthOrHeight(c.match);

        // A button kept 20 units off the bottom-right corner, and a label on it.
        GameObject& button = ui.Add("Shoot", ui.canvas(), {});
        auto* rect = button.GetComponent<engine::UiRect>();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetPivot({1, 1});
        rect->SetOffset({-20, -20});
        rect->SetSize({200, 100});
        auto& label = button.AddComponent<engine::UiLabel>();
        label.SetText("FIRE");
        label.SetFontSize(40);
        ui.world().Step();

        const float s = c.scale;
        // The pivot sits 20 units in from the corner, so the left edge is 20 + 200 = 220 units
        // from the right and the top 20 + 100 = 120 from the bottom. At 2560 x 1440 with scale 2
        // that is x = 2120, y = 1200.
        ExpectRectNear(rect->ScreenRect(),
                       {c.screen.x - 220 * s, c.screen.y - 120 * s, 200 * s, 100 * s});
        ASSERT_EQ(ui.ui().DrawList().Commands().size(), 1u);
        EXPECT_NEAR(ui.ui().DrawList().Commands()[0].fontSize, 40 * s, 1e-3f);
    }
}

TEST(UiRectTest, PlacesByAnchorsPivotSizeOffsetAndScale) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, size, offset;
        float localScale;
        Rect expected;
    };
    // Size is added to the span between the anchors. In the first row the anchors span the whole
    // 1000 x 500 parent, so -20 gives 980 x 480, and the central pivot splits the rest into 10 on
    // each side. In the strip the anchors span the full width but no height, so 40 is the height
    // itself.
    const Case cases[] = {
        {"stretched with an inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         1,
         {10, 10, 980, 480}},
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         1,
         {450, 225, 100, 50}},
        {"top strip, offset down", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 5}, 1, {0, 5, 1000, 40}},
        {"grown about its top-left pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {30, 20},
         2,
         {30, 20, 200, 100}},
        {"grown about its centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         2,
         {400, 200, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::UiFixture ui;
        ui.input().SetScreenSize({1000, 500});
        // Without this the canvas would scale to its reference resolution and one unit would not
        // be one pixel on this screen.
        ui.canvas().GetComponent<engine::UiCanvas>()->SetScaleWithScreenSize(false);
        GameObject& object = ui.Add("Panel", ui.canvas(), {});
        auto* rect = object.GetComponent<engine::UiRect>();
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSize(c.size);
        rect->SetOffset(c.offset);
        // Scale grows the rectangle about its pivot: 100 x 50 centred on (500, 250) becomes 200 x
        // 100 starting at (400, 200), while a top-left pivot keeps its corner in place.
        object.transform().SetLocalScale(engine::Vec3(c.localScale));
        ExpectRectNear(rect->ScreenRect(), c.expected);
    }
}

TEST(UiToggleTest, ClicksFlipItAndRaiseTheChange) {
    testing_support::UiFixture ui;
    auto& toggle = ui.AddWith<engine::UiToggle>("OptOut", ui.canvas(), {0, 0, 100, 100});
    GameObject& check = ui.Add("Check", toggle.gameObject(), {0, 0, 50, 50});
    toggle.SetCheckmark(&check);
    // Handing over the checkmark already brings it in line with the toggle, which starts off.
    EXPECT_FALSE(check.ActiveSelf());
    std::vector<bool> changes;
    toggle.ValueChanged().AddListener([&changes](bool on) { changes.push_back(on); });

    ui.Tap({10, 10});
    EXPECT_TRUE(toggle.IsOn());
    ui.Tap({10, 10});
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);

    // The taps give true and false, and the first SetIsOn gives true. The repeated SetIsOn changes
    // nothing, and the silent setter changes the value and the checkmark without an event.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.ActiveSelf());
}

TEST(UiDrawListTest, FadeGroupsBarsAndControlStatesShowInTheCommands) {
    testing_support::UiFixture ui;
    GameObject& hud = ui.Add("Hud", ui.canvas(), {0, 0, 1280, 720});
    hud.AddComponent<engine::UiFadeGroup>().SetAlpha(0.5f);

    auto& bar = ui.AddWith<engine::UiBar>("Health", hud, {100, 100, 400, 20});
    // The fill gets an empty rectangle because the bar sizes it: a quarter of 400 is 100 wide, at
    // the bar's full height.
    GameObject& fill = ui.Add("Fill", bar.gameObject(), {});
    fill.AddComponent<engine::UiImage>().SetColor({1, 0, 0, 0.8f});
    bar.SetFill(&fill);
    bar.SetValue(0.25f);

    auto& locked = ui.AddWith<engine::UiButton>("Locked", hud, {600, 100, 100, 100});
    locked.gameObject().AddComponent<engine::UiImage>();
    locked.SetInteractable(false);
    ui.world().Step();

    const auto& commands = ui.ui().DrawList().Commands();
    ASSERT_EQ(commands.size(), 2u);
    ExpectRectNear(commands[0].rect, {100, 100, 100, 20});
    // The group's alpha multiplies the image's own: 0.8 x 0.5 = 0.4. The disabled button's image
    // is dimmed to 0.5 first, then halved by the group.
    EXPECT_FLOAT_EQ(commands[0].color.w, 0.4f);
    EXPECT_FLOAT_EQ(commands[1].color.w, 0.5f * 0.5f);

    // Hiding the fill removes the bar's command, and a group alpha of 0 removes the button's, so
    // nothing is left to draw.
    bar.SetFillVisible(false);
    hud.GetComponent<engine::UiFadeGroup>()->SetAlpha(0.0f);
    ui.world().Step();
    EXPECT_TRUE(ui.ui().DrawList().Commands().empty());
}

// A menu whose level buttons are bound in content.
class LevelMenu : public engine::Component {
public:
    void OnButtonLoadLevel(int level) { loaded.push_back(level); }
    std::vector<int> loaded;
};

TEST(UiButtonTest, RemovingClickHandlingSilencesContentBindingsAndListeners) {
    testing_support::TempDir assets;
    // The button's onClick names its target by the id of the Menu object and carries the argument
    // 2 for the method.
    assets.Write("Scenes/Menu.json", R"({"objects": [
        {"id": 1, "name": "Menu", "components": [{"type": "LevelMenu"}]},
        {"name": "Canvas", "components": [{"type": "UiCanvas"}], "children": [
            {"name": "Level2", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "size": [200, 100], "offset": [10, 10]},
                {"type": "UiImage", "color": [1, 1, 1, 1]},
                {"type": "UiButton", "onClick": [
                    {"object": 1, "component": "LevelMenu", "method": "OnButtonLoadLevel",
                     "arg": 2}]}]}]}]})");
    testing_support::TestWorldOptions options;
    options.assetsDir = assets.Path();
    options.install = [](engine::Engine& e) {
        // Registering the type and its method by name lets the scene create the component and bind
        // the button to it.
        e.GetSubsystem<engine::ComponentRegistry>()
            .Register<LevelMenu>("LevelMenu")
            .Method("OnButtonLoadLevel", &LevelMenu::OnButtonLoadLevel);
    };
    testing_support::UiFixture ui(options);
    ASSERT_TRUE(ui.engine().scenes().LoadSceneNow("Menu"));
    ASSERT_EQ(ui.engine().ContentErrorCount(), 0);
    auto* menu = ui.engine().FindObject("Menu")->GetComponent<LevelMenu>();
    auto* button = ui.engine().FindObject("Level2")->GetComponent<engine::UiButton>();
    int listened = 0;
    int pressed = 0;
    button->Clicked().AddListener([&listened] { ++listened; });
    button->Pressed().AddListener([&pressed] { ++pressed; });

    ui.Tap({20, 20});
    button->RemoveAllClickListeners();
    ui.Tap({20, 20});

    // Both taps land on the button, which covers 10 to 210 across and 10 to 110 down. Removal
    // drops the content binding and the code listener alike, so each saw only the first tap, while
    // the Pressed listener saw both.
    EXPECT_EQ(menu->loaded, std::vector<int>{2});
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(pressed, 2);
}

} // namespace
