/*
 * Exercises the developers' helpers: the scene menu, the screenshot maker and the rooms that show
 * one character at a time. Each test runs a ServicesWorld without a display and reads the outcome
 * from recorded GUI calls, log lines or the objects in the scene. A press or a change of character
 * is followed by at least one step before its result is checked.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSmoothing.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiSystem.h"
#include "game/services/CharacterPreview.h"
#include "game/services/ScenesMenu.h"
#include "game/services/ScreenShotMaker.h"
#include "game/services/ServicesWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::ScreenShotMaker;

// Casting to a reference throws std::bad_cast if the world has another kind of GUI, so a wrong
// set-up ends the test at once.
engine::RecordingGui& Gui(GameWorld& world) {
    return dynamic_cast<engine::RecordingGui&>(
        world.engine().GetSubsystem<engine::UiSystem>().Gui());
}

TEST(ScenesMenuTest, ListsThePreviewScenesInAColumnAndLoadsTheOnePressed) {
    ServicesWorld world;
    world.engine().CreateObject("Tools").AddComponent<game::ScenesMenu>();
    // The menu has to draw a frame before there are any calls to find.
    world.Step();
    const engine::RecordingGui& gui = Gui(world);
    const engine::RecordingGui::Call* first = gui.FindCall("MainCharacter");
    const engine::RecordingGui::Call* second = gui.FindCall("BadGuy");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->rect, (engine::Rect{755.0f, 5.0f, 150.0f, 30.1f}));
    // The second button starts at the first one's top plus its height plus a gap of 5: 5.0 + 30.1
    // + 5.0 = 40.1.
    EXPECT_EQ(second->rect, (engine::Rect{755.0f, 40.1f, 150.0f, 30.1f}));
    EXPECT_EQ(first->color, engine::Vec4(1.0f));

    Gui(world).Click("BadGuy");
    // Gives the menu a frame to notice the press and the scene change time to take effect.
    world.Step(2);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "BadGuy");
}

class ScreenShotMakerTest : public ::testing::Test {
protected:
    explicit ScreenShotMakerTest(bool editor = true)
        : world(Store::GooglePlay, WithData(dir.Path(), editor)) {}

    // Builds the expected path of a numbered shot; numbering starts at 0, so the first file is
    // Screens0.png.
    std::string Shot(int number) {
        return dir.Path().string() + "/Screens" + std::to_string(number) + ".png";
    }

    // Must stay declared before world: members are built in this order, and the world's options
    // read the folder's path. On the way out the world is destroyed first, while the folder still
    // exists.
    testing_support::TempDir dir;
    ServicesWorld world;
};

TEST_F(ScreenShotMakerTest, NumbersItsShotsAndTakesAtMostOnePerTenthOfASecond) {
    // The four requests fall at 0.2, 0.25, 0.35 and 0.55 seconds. The second comes 0.05 after a
    // shot and is dropped; the third comes 0.15 after it and counts. That makes three shots,
    // numbered 0 to 2, as a dropped request uses up no number.
    world.StepSeconds(0.2f);
    ScreenShotMaker::CaptureScreenshot();
    world.StepSeconds(0.05f);
    ScreenShotMaker::CaptureScreenshot();
    world.StepSeconds(0.1f);
    ScreenShotMaker::CaptureScreenshot();
    world.StepSeconds(0.2f);
    ScreenShotMaker::CaptureScreenshot();
    EXPECT_TRUE(world.log().Contains(Shot(0)));
    EXPECT_TRUE(world.log().Contains(Shot(1)));
    EXPECT_TRUE(world.log().Contains(Shot(2)));
    EXPECT_FALSE(world.log().Contains(Shot(3)));
    // Headless there is no screen to take them from.
    EXPECT_TRUE(
        world.log().Contains("screen capture: no screen in this run, " + Shot(0) + " not written"));
}

class ScreenShotMakerOutsideEditorTest : public ScreenShotMakerTest {
protected:
    ScreenShotMakerOutsideEditorTest()
        : ScreenShotMakerTest(false) {}
};

TEST_F(ScreenShotMakerOutsideEditorTest, DoesNothing) {
    // Waits as long as the editor test does, so the time limit between shots cannot be the reason
    // that nothing is taken.
    world.StepSeconds(0.2f);
    ScreenShotMaker::CaptureScreenshot();
    EXPECT_FALSE(world.log().Contains(Shot(0)));
    EXPECT_EQ(world.Services().Screenshots().counter, 0);
}

} // namespace
} // namespace game_tests

namespace game_tests {
namespace {

TEST(PreviewRoomTest, ShowsOneStillCharacterAndStepsThroughItsLooksAndClips) {
    ServicesWorld world;
    world.Load("MainCharacter");
    world.Step();
    auto& preview = world.Get<game::CharacterPreview>("Tools");
    const engine::GameObject* first = preview.Shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Stickman");
    // Nothing on it acts: no player steering, no body the joystick kit moves.
    const engine::Vec3 standing = first->transform().Position();
    // Holds the vertical axis at full for half a second, which would move a character that still
    // obeyed the player's input.
    world.engine().GetSubsystem<engine::Input>().SetAxisSource("Vertical", "test", 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(first->transform().Position(), standing);

    preview.NextAnimation();
    EXPECT_FALSE(preview.ClipName().empty());
    const auto* body = first->GetComponentInChildren<engine::ClipPlayer>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsPlaying(preview.ClipName()));

    const int costume = preview.Costume();
    preview.NextCostume();
    EXPECT_NE(preview.Costume(), costume);

    preview.NextObject();
    world.Step();
    // Asks for the shown object again, because the pointer taken at the start belongs to the
    // previous character.
    ASSERT_NE(preview.Shown(), nullptr);
    EXPECT_EQ(preview.Shown()->Name(), "Ragdoll");
}

TEST(PreviewRoomTest, EveryEnemyStandsStillInItsRoom) {
    ServicesWorld world;
    world.Load("BadGuy");
    world.Step();
    auto& preview = world.Get<game::CharacterPreview>("Tools");
    std::vector<std::string> shown;
    // One pass for each of the six names expected below; their order is part of the check.
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(preview.Shown(), nullptr) << i;
        shown.push_back(preview.Shown()->Name());
        const engine::Vec3 standing = preview.Shown()->transform().Position();
        world.StepSeconds(1.0f);
        // The position is compared exactly after a full second, so even a slight drift or fall
        // counts as a failure.
        EXPECT_EQ(preview.Shown()->transform().Position(), standing) << shown.back();
        preview.NextObject();
        world.Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"EnemyBlue", "EnemyRed", "EnemyZombie", "EnemyMelee",
                                               "EnemySpider", "TrainingDummy"}));
    // Catches content that was reported as faulty while the characters were being built, even if
    // they all appeared.
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
}

TEST(PreviewRoomTest, TheHcSphereKeepsItsSizeAndTheLaplacianOneShrinks) {
    ServicesWorld world;
    world.Load("BadGuy");
    world.Step();
    const auto volume = [&world](std::string_view path) {
        const auto& mesh = world.Get<engine::MeshRenderer>(path).CustomMesh();
        // A missing mesh counts as volume 0, so for SmoothedHC it fails the lower bound instead of
        // dereferencing null.
        return mesh ? engine::MeshVolume(*mesh) : 0.0f;
    };
    const float sphere = engine::MeshVolume(engine::BuildPrimitive(engine::PrimitiveShape::Sphere));
    // The untouched primitive sphere is the yardstick. If the HC sphere kept 0.9 of that volume,
    // the Laplacian one would have to be below 0.675 of it.
    EXPECT_GT(volume("SmoothedHC"), sphere * 0.8f);
    EXPECT_LT(volume("SmoothedLaplacian"), volume("SmoothedHC") * 0.75f);
}

} // namespace
} // namespace game_tests
