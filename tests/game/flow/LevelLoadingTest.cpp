/*
 * Follows the loading of levels, in which the GameLevels host and a level scene are loaded side by
 * side. The static LevelIndex links the two by saying which level is played. Load counts and
 * object identity show whether a scene came again and whether an object survived a change of
 * scene.
 */
#include "engine/ui/UiImage.h"
#include "game/flow/GameControllerLevels.h"
#include "game/flow/LevelsWorld.h"
#include "game/model/GameModel.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::GameModel;

TEST(LevelLoadingTest, ALevelOpenedAloneGoesThroughTheHostOnce) {
    LevelsWorld world;
    // Differs from the level opened below, so reading 4 afterwards proves that loading changed it.
    GameModel::LevelIndex = 10;
    world.Load("Level4");
    world.Step(4);
    EXPECT_EQ(GameModel::LevelIndex, 4);
    EXPECT_TRUE(world.engine().scenes().IsLoaded("GameLevels"));
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Level4"));
    EXPECT_EQ(world.SceneLoads("GameLevels"), 1);
    // The level loads once alone and once more with the host. A higher count would mean the two
    // keep reloading each other.
    EXPECT_EQ(world.SceneLoads("Level4"), 2);
}

TEST(LevelLoadingTest, AHostWithoutALevelButtonPlaysLevel10) {
    LevelsWorld world;
    world.Load("GameLevels");
    world.Step(3);
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Level10"));
}

TEST(LevelLoadingTest, TheLevelsMusicCarriesOnIntoSurvival) {
    LevelsWorld world;
    world.StartLevel(1);
    engine::GameObject* music = world.engine().FindObject("Music");
    ASSERT_NE(music, nullptr);
    world.Get<game::GameControllerLevels>("GameController").OnLoadSurvival();
    world.Step(2);
    EXPECT_TRUE(world.engine().scenes().IsLoaded("Survival"));
    // Compares pointers, so a new object of the same name would not do.
    EXPECT_EQ(world.engine().FindObject("Music"), music);
}

TEST(LevelLoadingTest, AWonLevelShowsTheNextOneGreenInTheMenusLevelList) {
    LevelsWorld world;
    world.StartLevel(1);
    GameModel::RaiseLevelFinished();
    world.Tap("Canvas/GameWin/ButtonMenu");
    world.Step();
    ASSERT_TRUE(world.engine().scenes().IsLoaded("Menu"));
    world.Tap("Canvas/PanelMain/ButtonLevels");
    EXPECT_EQ(world.Get<engine::UiImage>("Canvas/PanelLevels/LevelList/Content/Level2").Color(),
              engine::Vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(world.Get<engine::UiImage>("Canvas/PanelLevels/LevelList/Content/Level3").Color(),
              engine::Vec4(0.5f, 0.5f, 0.5f, 0.5f));
}

} // namespace
} // namespace game_tests
