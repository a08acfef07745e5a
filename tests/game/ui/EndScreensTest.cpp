/*
 * Checks the screens that end a match, and the zombie tip, by writing results into the static
 * model and reading back what the scene shows. The game-over tests open the panel through the
 * view, whereas the team-victory cases load their own scene and follow it back to the arena. Each
 * test starts a survival match before it sets model values, so that the match start cannot
 * overwrite them.
 */
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"
#include "game/ui/GameUIView.h"
#include "game/ui/ZombieTip.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::GameModel;

class GameOverPanelTest : public ::testing::Test {
protected:
    void ShowGameOver() { world.Get<game::GameUIView>("Canvas").SetGameOverUI(); }

    GameWorld world;
};

TEST_F(GameOverPanelTest, ShowsTimeBestTimeAndLevelsEachTimeItOpens) {
    world.StartSurvival();
    // Rounded to one decimal, not cut: 61.26 reads 61.3.
    GameModel::TimeSurvived = 61.26f;
    ShowGameOver();
    EXPECT_EQ(world.Label("Canvas/GameOver/SecondsAmount").Text(), "61.3 Seconds");
    EXPECT_EQ(world.Label("Canvas/GameOver/HighScore").Text(), "Your Top Score: 0.0 seconds");
    EXPECT_EQ(world.Label("Canvas/GameOver/PlayLevels").Text(), "15 Levels");
    EXPECT_FALSE(world.IsShown("Canvas/GameOver/NewRecord"));

    GameModel::SetHighScore(75.04f);
    GameModel::NewHighScore = true;
    // Going back to the game panel makes the next call a second opening, which must read the new
    // record: 75.04 is shown as 75.0.
    world.Get<game::GameUIView>("Canvas").SetGameUI();
    ShowGameOver();
    EXPECT_EQ(world.Label("Canvas/GameOver/HighScore").Text(), "Your Top Score: 75.0 seconds");
    EXPECT_TRUE(world.IsShown("Canvas/GameOver/NewRecord"));
}

struct VictoryCase {
    const char* name;
    int prisoners;
    int swat;
    const char* shown;

    friend void PrintTo(const VictoryCase& c, std::ostream* out) { *out << c.name; }
};

class TeamVictoryTest : public ::testing::TestWithParam<VictoryCase> {
protected:
    GameWorld world;
};

TEST_P(TeamVictoryTest, AnnouncesTheLeadingSideThenStartsAFreshMatch) {
    const VictoryCase& c = GetParam();
    world.StartSurvival();
    GameModel::PrisonersScore = c.prisoners;
    GameModel::SwatScore = c.swat;
    // A non-zero count left from the old match, so that the check for 0 at the end can fail if
    // nothing resets it.
    GameModel::StickmenKills = 9;
    world.Load("TeamVictory");
    world.Step();
    for (const char* text : {"Canvas/TextRedWins", "Canvas/TextBlueWins", "Canvas/TextDraw"}) {
        // The string_view makes this compare characters and not pointers, so exactly one of the
        // three texts is expected to be visible.
        EXPECT_EQ(world.IsShown(text), std::string_view(text) == c.shown) << text;
    }
    EXPECT_FALSE(GameModel::MatchInitialized);
    EXPECT_TRUE(GameModel::ScoresResetPending);

    // The two waits bracket the scene change: the victory scene still stands after 3.9 seconds and
    // has gone after 4.1.
    world.StepSeconds(3.9f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "TeamVictory");
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "Survival");
    world.Step();
    EXPECT_TRUE(GameModel::MatchInitialized);
    EXPECT_EQ(GameModel::StickmenKills, 0);
    // The old totals of the three cases, 20, 21 and 23, would all break this bound.
    EXPECT_LE(GameModel::PrisonersScore + GameModel::SwatScore, 0);
}

INSTANTIATE_TEST_SUITE_P(Scores, TeamVictoryTest,
                         ::testing::Values(VictoryCase{"Draw", 10, 10, "Canvas/TextDraw"},
                                           VictoryCase{"Red", 11, 10, "Canvas/TextRedWins"},
                                           VictoryCase{"Blue", 3, 20, "Canvas/TextBlueWins"}),
                         CaseName());

TEST(ZombieTipTest, StartsHiddenAndShowsOnRequest) {
    GameWorld world;
    // Side 0 is the special character's.
    world.StartSurvival(0);
    ASSERT_TRUE(game::ZombieTip::Instance);
    EXPECT_FALSE(world.IsShown("Canvas/ZombieTip/Visuals"));
    game::ZombieTip::Instance->ShowTip();
    EXPECT_TRUE(world.IsShown("Canvas/ZombieTip/Visuals"));
}

} // namespace
} // namespace game_tests
