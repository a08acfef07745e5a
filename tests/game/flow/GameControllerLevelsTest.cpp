/*
 * Tests of the controller that runs a level on top of its host scene: winning, losing, pausing,
 * moving on and restarting, along with the level's lighting, zones and gates. Each test starts a
 * level through LevelsWorld, then drives it by model events, key presses, taps or by placing the
 * player, and steps the world to let timers and scene loads run. Results are read from the
 * controller's state, the visible panel, the time scale, the log and the static GameModel. Several
 * checks sit just before and just after a timer is due, so the step lengths belong to the
 * expectations.
 */
#include "game/flow/GameControllerLevels.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/flow/ApplyLevelSettings.h"
#include "game/flow/LevelsWorld.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"
#include "game/props/SceneButton.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::GameModel;

class LevelsControllerTest : public ::testing::Test {
protected:
    float TimeScale() { return world.engine().time().TimeScale(); }
    // Rebuilds the line logged on a win. The spacing, including the double space after SetGameWin,
    // has to match the logged text for the tests to count it.
    std::string WinLine(int level) {
        return "SetGameWin  GameModel.LevelIndex=" + std::to_string(level) +
               " , GameModel.LevelIndexMax = 15";
    }
    // Which of the five panels show, in the order game, pause, over, win, complete.
    std::vector<bool> Panels() {
        // Comparing the whole list also catches a panel that was left open beside the right one.
        std::vector<bool> shown;
        for (const char* panel : {"Canvas/Game", "Canvas/GamePause", "Canvas/GameOver",
                                  "Canvas/GameWin", "Canvas/GameComplete"}) {
            shown.push_back(world.IsShown(panel));
        }
        return shown;
    }

    LevelsWorld world;
};

TEST_F(LevelsControllerTest, StartLoadsTheLevelOnTopAndPlaysIt) {
    world.StartLevel(7);
    EXPECT_TRUE(world.engine().scenes().IsLoaded("GameLevels"));
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Level7"));
    EXPECT_EQ(world.SceneLoads("GameLevels"), 1) << "the host redirects nothing";
    EXPECT_EQ(GameModel::StartedLevelIndex, 7);
    EXPECT_TRUE(world.Controller().IsLevelRunning());
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_NE(world.engine().FindObject("Music"), nullptr);
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
    world.StepSeconds(1.0f);
    EXPECT_GT(GameModel::TimeSurvived, 1.0f);
}

// One win: the level played, the highest unlocked level stored before it, and the one expected
// after it.
struct UnlockCase {
    std::string name;
    int level;
    int unlockedBefore;
    int unlockedAfter;
};

class LevelsUnlockTest : public LevelsControllerTest,
                         public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelsUnlockTest, WinningUnlocksTheNextLevelOnlyWhenItWasLocked) {
    const UnlockCase& test = GetParam();
    GameModel::SetLevelUnlocked(test.unlockedBefore);
    world.StartLevel(test.level);
    GameModel::RaiseLevelFinished();
    EXPECT_TRUE(world.Controller().IsLevelWon());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(world.log().Count(WinLine(test.level)), 1);
    // The stored level becomes the larger of its old value and the won level plus one, capped at
    // 15. Winning level 3 turns 3 into 4 but keeps 9; winning level 2 with 20 stored gives 15.
    EXPECT_EQ(GameModel::LevelUnlocked(), test.unlockedAfter);
    // The last level has no next one, so its win shows the complete panel in place of the win
    // panel.
    const bool last = test.level == GameModel::LevelIndexMax;
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false, !last, last}));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelsUnlockTest,
                         ::testing::Values(UnlockCase{"Level3Unlocked3Stores4", 3, 3, 4},
                                           UnlockCase{"Level3Unlocked9Keeps9", 3, 9, 9},
                                           UnlockCase{"Level14UnlocksTheLast", 14, 14, 15},
                                           UnlockCase{"StoredAbove15IsLoweredByAWin", 2, 20, 15},
                                           UnlockCase{"Level15CompletesAndUnlocksNothing", 15, 15,
                                                      15}),
                         CaseName());

TEST_F(LevelsControllerTest, ASecondFinishChangesNothing) {
    world.StartLevel(2);
    GameModel::RaiseLevelFinished();
    // The level is already won here, so a repeated finish must neither log again nor unlock level
    // 4.
    GameModel::RaiseLevelFinished();
    EXPECT_EQ(world.log().Count(WinLine(2)), 1);
    EXPECT_EQ(GameModel::LevelUnlocked(), 3);
}

TEST_F(LevelsControllerTest, TheFirstLevelLeavesANewPlayerTimeToLearnTheControls) {
    world.StartLevel(1);
    world.StepSeconds(6.0f);
    EXPECT_FALSE(world.Controller().IsLevelLost());
    EXPECT_GT(GameModel::Health(), 0.5f) << "standing still for six seconds";
}

TEST_F(LevelsControllerTest, AClearedLevelIsWonTwoSecondsAfterItsFifthSecond) {
    world.StartLevel(1);
    world.StepSeconds(0.2f);
    world.KillAllEnemies();
    // The list of enemies is checked only after a step, which lets the killed ones leave it.
    world.Step();
    ASSERT_TRUE(GameModel::Enemies->empty());
    // The scene time counts from the level's own load.
    const float sinceLoad = world.engine().time().SceneTime();
    // The win is due at 5 + 2 = 7 seconds of scene time. Taking off the time already passed stops
    // the clock at about 6.9, just too early; the next 0.3 brings it to about 7.2.
    world.StepSeconds(6.9f - sinceLoad);
    EXPECT_TRUE(world.Controller().IsLevelRunning());
    world.StepSeconds(0.3f);
    EXPECT_TRUE(world.Controller().IsLevelWon());
    EXPECT_EQ(GameModel::LevelUnlocked(), 2);
    EXPECT_TRUE(world.IsShown("Canvas/GameWin"));
}

TEST_F(LevelsControllerTest, DyingShowsTheGameOverPanelASecondLaterAndKeepsTimeRunning) {
    world.StartLevel(1);
    // Twice the full health, so the player dies at once. The loss is known immediately, but the
    // panel waits a second: still hidden at 0.9, shown at 1.1.
    GameModel::DamagePlayer(2.0f);
    EXPECT_TRUE(world.Controller().IsLevelLost());
    world.StepSeconds(0.9f);
    EXPECT_FALSE(world.IsShown("Canvas/GameOver"));
    world.StepSeconds(0.2f);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, true, false, false}));
    // Time keeps running after a loss, whereas a win sets the time scale to 0.
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(world.SceneLoads("GameLevels"), 1) << "a loss does not reload";
}

TEST_F(LevelsControllerTest, AWinAlreadyScheduledStillCountsAfterTheLoss) {
    world.StartLevel(1);
    world.KillAllEnemies();
    // The cleared level passes its fifth second here, so the win is scheduled for about second 7
    // when the player dies. The 2.5 seconds that follow reach about 7.7 and let it come due.
    world.StepSeconds(5.2f);
    GameModel::DamagePlayer(2.0f);
    world.StepSeconds(2.5f);
    EXPECT_TRUE(world.Controller().IsLevelWon());
    EXPECT_EQ(GameModel::LevelUnlocked(), 2);
}

TEST_F(LevelsControllerTest, BackPausesARunningLevelAndLeavesAPausedOne) {
    world.StartLevel(1);
    world.PressKey("Escape");
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false, false, false}));
    world.Controller().OnUnPauseGame();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(world.IsShown("Canvas/Game"));
    // The level runs again, so the first press only pauses it; the second finds it paused and
    // leaves for the menu.
    world.PressKey("Escape");
    world.PressKey("Escape");
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Menu"));
    EXPECT_FALSE(world.engine().scenes().IsLoaded("GameLevels"));
}

TEST_F(LevelsControllerTest, StartPausesARunningLevelAndResumesIt) {
    world.StartLevel(1);
    world.PressKey("Gamepad Start");
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false, false, false}));
    // Unlike Escape, a second press of Start resumes the level and stays in it.
    world.PressKey("Gamepad Start");
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(world.IsShown("Canvas/Game"));
    EXPECT_TRUE(world.engine().scenes().IsLoaded("GameLevels"));
}

TEST_F(LevelsControllerTest, LosingTheFocusPausesALevelWhoseSettingsOpenOverThePause) {
    world.StartLevel(1);
    // The loss of focus is reported straight to the input subsystem; the step after it gives the
    // controller a frame to react.
    world.engine().GetSubsystem<engine::Input>().OnFocusChanged(false);
    world.Step();
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false, false, false}));
    world.Tap("Canvas/GamePause/ButtonSettings");
    EXPECT_TRUE(world.IsShown("Canvas/GamePause/SettingsPanel"));
    // The settings are closed before resuming, and the last check makes sure they don't stay open
    // behind the running game.
    world.Tap("Canvas/GamePause/SettingsPanel/Box/ButtonBack");
    world.Tap("Canvas/GamePause/ButtonResume");
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(world.IsShown("Canvas/GamePause/SettingsPanel"));
}

TEST_F(LevelsControllerTest, NextLevelReloadsTheHostWithTheFollowingLevelUpTo15) {
    world.StartLevel(14);
    world.Controller().OnNextLevel();
    // The new level is loaded over the following frames, so the scenes are checked only after a
    // few steps.
    world.Step(3);
    EXPECT_EQ(GameModel::LevelIndex, 15);
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Level15"));
    // At 15 the index can't rise, yet the host is still reloaded. That makes three loads in all:
    // the start, 14 to 15, and 15 to 15.
    world.Controller().OnNextLevel();
    world.Step(3);
    EXPECT_EQ(GameModel::LevelIndex, 15);
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Level15"));
    EXPECT_EQ(world.SceneLoads("GameLevels"), 3);
}

TEST_F(LevelsControllerTest, TheMusicSurvivesRestarts) {
    world.StartLevel(1);
    engine::GameObject* music = world.engine().FindObject("Music");
    ASSERT_NE(music, nullptr);
    world.Controller().OnRestart();
    world.Step(3);
    // Comparing the pointers asks for the very same object, so music that was created anew under
    // the same name would not pass.
    EXPECT_EQ(world.engine().FindObject("Music"), music);
}

// --- Lighting ------------------------------------------------------------------------------

struct LightingCase {
    std::string name;
    int level;
    std::string preset;
    float farClip;
    bool fog;
    float fogStart;
    float fogEnd;
};

class LevelLightingTest : public LevelsControllerTest,
                          public ::testing::WithParamInterface<LightingCase> {};

TEST_P(LevelLightingTest, TheLevelsPresetSetsFarClipAndFog) {
    const LightingCase& test = GetParam();
    world.StartLevel(test.level);
    // Leaves the level a moment to apply its settings before the log and the render state are
    // read.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(world.log().Contains("settings = LevelSetup (LevelSettings)"));
    EXPECT_TRUE(world.log().Contains("SetLighting = " + test.preset));
    const auto& render = world.engine().GetSubsystem<engine::RenderSystem>();
    ASSERT_NE(render.MainCamera(), nullptr);
    EXPECT_EQ(render.MainCamera()->FarClip(), test.farClip);
    EXPECT_EQ(render.Settings().fog.enabled, test.fog);
    if (test.fog) {
        EXPECT_EQ(render.Settings().fog.start, test.fogStart);
        EXPECT_EQ(render.Settings().fog.end, test.fogEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, LevelLightingTest,
                         ::testing::Values(LightingCase{"Default", 1, "Default", 1000, false, 0, 0},
                                           LightingCase{"FogFar", 3, "FogFar", 200, true, 75, 170},
                                           LightingCase{"FogMedium", 5, "FogMedium", 200, true, 45,
                                                        100}),
                         CaseName());

TEST_F(LevelsControllerTest, WithoutLevelSettingsTheDefaultLookApplies) {
    // Level 3 uses FogFar, with fog and a far clip of 200, so a return to the default look shows
    // in both values.
    world.StartLevel(3);
    world.StepSeconds(0.2f);
    auto& lighting = world.Get<game::ApplyLevelSettings>("GameController");
    // A level without settings: the fog of a foggy level goes and the far clip comes back.
    world.engine().Destroy(world.Object("LevelSetup"));
    // The destroyed settings object has to be gone before Init runs again, or it could still be
    // found.
    world.Step();
    // Remembers where the log ends now. The start of the level has already logged a settings line,
    // and only the one written by Init below should be compared.
    const std::size_t from = world.log().Lines().size();
    lighting.Init();
    // With no settings object the line ends after the equals sign, where the name stood before.
    EXPECT_EQ(world.log().LinesStartingWith("settings = ", from),
              (std::vector<std::string>{"settings = "}));
    const auto& render = world.engine().GetSubsystem<engine::RenderSystem>();
    EXPECT_EQ(render.MainCamera()->FarClip(), 1000.0f);
    EXPECT_FALSE(render.Settings().fog.enabled);
    // A value outside the presets is only logged.
    lighting.SetLighting(static_cast<game::LightingPreset>(7));
    EXPECT_TRUE(world.log().Contains("SetLighting = 7"));
    EXPECT_EQ(render.MainCamera()->FarClip(), 1000.0f);
}

// --- Zones, buttons and gates ----------------------------------------------------------------

TEST_F(LevelsControllerTest, ReachingTheFinishZoneWinsTheLevel) {
    world.StartLevel(1);
    const auto zones = world.FinishZones();
    ASSERT_EQ(zones.size(), 1u);
    // Sets the player slightly above the zone's position; the steps that follow let the physics
    // report the contact, which must happen once.
    world.PutPlayerAt(zones.front() + engine::Vec3(0.0f, 0.1f, 0.0f));
    world.Step(2);
    EXPECT_EQ(world.log().Count("OnTriggerEnter"), 1);
    EXPECT_TRUE(world.Controller().IsLevelWon());
    EXPECT_EQ(GameModel::LevelUnlocked(), 2);
}

TEST_F(LevelsControllerTest, AcidDrainsAboutOneHealthASecond) {
    world.StartLevel(5);
    world.PutPlayerAt(engine::Vec3(-7.0f, 0.1f, 8.0f));
    // At about one health a second, half a second takes 1 down to about 0.5. Another 0.6 makes 1.1
    // seconds in the acid, enough to use up the rest.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(GameModel::Health(), 0.5f, 0.1f);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(world.Controller().IsLevelLost());
}

TEST_F(LevelsControllerTest, FallingIntoAPitRestartsTheSameLevel) {
    world.StartLevel(6);
    world.PutPlayerAt(engine::Vec3(-8.0f, 0.5f, 14.0f));
    // Three seconds cover the fall and the reload. The second load of the host is the restart, and
    // the level index must not move.
    world.StepSeconds(3.0f);
    EXPECT_EQ(world.SceneLoads("GameLevels"), 2);
    EXPECT_EQ(GameModel::LevelIndex, 6);
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Level6"));
}

TEST_F(LevelsControllerTest, AFloorButtonOpensItsGateOnce) {
    world.StartLevel(4);
    engine::GameObject& button = world.Object("FloorButton1");
    auto& red = world.Get<engine::MeshRenderer>("FloorButton1/Cap");
    auto& green = world.Get<engine::MeshRenderer>("FloorButton1/Cap/Green");
    EXPECT_TRUE(red.Enabled());
    EXPECT_FALSE(green.Enabled());
    engine::Transform& door = world.Object("Gate1/Door").transform();
    // Taken before the button is pressed, since the opening door moves away from this height.
    const float closedHeight = door.Position().y;

    world.PutPlayerAt(button.transform().Position() + engine::Vec3(0.0f, 0.1f, 0.0f));
    world.Step(2);
    // The button component removes itself when pressed, which is why the gate can't be triggered a
    // second time; the button's object stays and shows the green cap.
    EXPECT_EQ(button.GetComponent<game::SceneButton>(), nullptr) << "pressed for good";
    EXPECT_FALSE(red.Enabled());
    EXPECT_TRUE(green.Enabled());
    EXPECT_EQ(world.Get<engine::Animator>("FloorButton1").CurrentStateName(), "Press");
    EXPECT_EQ(world.Get<engine::Animator>("Gate1").CurrentStateName(), "Open");
    // The Open state has begun already, but the door needs time to travel; after two seconds it
    // must have sunk by more than 3 units.
    world.StepSeconds(2.0f);
    EXPECT_LT(door.Position().y, closedHeight - 3.0f) << "the door sank into the ground";
}

} // namespace
} // namespace game_tests
