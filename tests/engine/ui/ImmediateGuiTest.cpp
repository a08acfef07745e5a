/*
 * Runs a component that draws one coloured button through the recording GUI, and checks the
 * recorded call and the number of presses. Clicks are requested by label and take effect when a
 * later world step draws that button.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

// A development tool: a button that counts its presses, drawn in green.
class PressCounter : public engine::Component {
public:
    void OnGui(engine::ImmediateGui& gui) override {
        gui.SetColor({0, 1, 0, 1});
        if (gui.Button({755, 5, 150, 30}, "Level1")) {
            ++presses;
        }
    }
    int presses = 0;
};

TEST(ImmediateGuiTest, ActiveComponentsDrawEachFrameAndButtonsClickByLabel) {
    testing_support::UiFixture ui;
    auto& gui = dynamic_cast<engine::RecordingGui&>(ui.ui().Gui());
    engine::GameObject& tool = ui.world().Create("Tools");
    auto& counter = tool.AddComponent<PressCounter>();

    gui.Click("Level1");
    // Two frames draw the button, yet the single click counts once.
    ui.world().Step(2);
    ASSERT_NE(gui.FindCall("Level1"), nullptr);
    EXPECT_EQ(gui.FindCall("Level1")->color, engine::Vec4(0, 1, 0, 1));
    EXPECT_EQ(gui.FindCall("Level1")->rect, (engine::Rect{755, 5, 150, 30}));
    EXPECT_EQ(counter.presses, 1);

    tool.SetActive(false);
    // Nothing draws the button while its object is inactive, so this click waits and is counted
    // after reactivation.
    gui.Click("Level1");
    ui.world().Step();
    EXPECT_TRUE(gui.Calls().empty());
    tool.SetActive(true);
    ui.world().Step();
    EXPECT_EQ(counter.presses, 2);
}

} // namespace
