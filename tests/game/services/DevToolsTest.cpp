#include "engine/render/ScreenCapture.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiSystem.h"
#include "game/services/ScenesMenu.h"
#include "game/services/ScreenShotMaker.h"
#include "game/services/ServicesWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::ScreenShotMaker;

engine::RecordingGui& Gui(SurvivalWorld& world) {
    return dynamic_cast<engine::RecordingGui&>(
        world.engine().GetSubsystem<engine::UiSystem>().Gui());
}

TEST(ScenesMenuTest, ListsThePreviewScenesInAColumnAndLoadsTheOnePressed) {
    ServicesWorld world;
    world.engine().CreateObject("Tools").AddComponent<game::ScenesMenu>();
    world.Step();
    const engine::RecordingGui& gui = Gui(world);
    const engine::RecordingGui::Call* first = gui.FindCall("MainCharacter");
    const engine::RecordingGui::Call* second = gui.FindCall("BadGuy");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->rect, (engine::Rect{755.0f, 5.0f, 150.0f, 30.1f}));
    EXPECT_EQ(second->rect, (engine::Rect{755.0f, 40.1f, 150.0f, 30.1f}));
    EXPECT_EQ(first->color, engine::Vec4(1.0f));

    Gui(world).Click("BadGuy");
    world.Step(2);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "BadGuy");
}

class ScreenShotMakerTest : public ::testing::Test {
protected:
    explicit ScreenShotMakerTest(bool editor = true)
        : world(Store::GooglePlay, WithData(dir.Path(), editor)) {}

    std::string Shot(int number) {
        return dir.Path().string() + "/Screens" + std::to_string(number) + ".png";
    }

    testing_support::TempDir dir;
    ServicesWorld world;
};

TEST_F(ScreenShotMakerTest, NumbersItsShotsAndTakesAtMostOnePerTenthOfASecond) {
    world.StepSeconds(0.2f);
    ScreenShotMaker::CaptureScreenshot();
    world.StepSeconds(0.05f);
    ScreenShotMaker::CaptureScreenshot();
    world.StepSeconds(0.1f);
    ScreenShotMaker::CaptureScreenshot();
    world.StepSeconds(0.2f);
    ScreenShotMaker::CaptureScreenshot();
    EXPECT_TRUE(world.HasLine(Shot(0)));
    EXPECT_TRUE(world.HasLine(Shot(1)));
    EXPECT_TRUE(world.HasLine(Shot(2)));
    EXPECT_FALSE(world.HasLine(Shot(3)));
    // Headless there is no screen to take them from.
    EXPECT_TRUE(
        world.HasLine("screen capture: no screen in this run, " + Shot(0) + " not written"));
}

class ScreenShotMakerOutsideEditorTest : public ScreenShotMakerTest {
protected:
    ScreenShotMakerOutsideEditorTest()
        : ScreenShotMakerTest(false) {}
};

TEST_F(ScreenShotMakerOutsideEditorTest, DoesNothing) {
    world.StepSeconds(0.2f);
    ScreenShotMaker::CaptureScreenshot();
    EXPECT_FALSE(world.HasLine(Shot(0)));
    EXPECT_EQ(world.Services().Screenshots().counter, 0);
}

} // namespace
} // namespace game_tests
