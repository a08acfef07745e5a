/*
 * Pins the exact text GameModel writes for analytics events, and that the analytics stub writes
 * nothing when it tracks. The table drives each logging form through a callable and compares the
 * whole log, so an extra line fails as surely as a wrong one.
 */
#include "ModelFixture.h"
#include "game/model/AnalyticsStub.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::GameModel;

class AnalyticsTest : public game_model_tests::ModelTest {};

TEST_F(AnalyticsTest, EachFormWritesOneLineOfItsPrefixVersionDifficultyAndName) {
    struct Case {
        const char* what;
        bool easy;
        std::function<void()> log;
        std::string line;
    };
    const Case cases[] = {
        {"plain", false, [] { GameModel::LogEvent("StartGame"); },
         "Log event = v1.06  ( Hard ) StartGame"},
        {"empty name", false, [] { GameModel::LogEvent(""); }, "Log event = v1.06  ( Hard ) "},
        {"with parameters", true,
         [] {
             // The parameter value 3 is passed but must not appear in the line, which ends after
             // the event name.
             GameModel::LogEvent("LaunchAppCount = ", {{"LaunchAppCount", "3"}});
         },
         "Log event = v1.06  ( Easy ) LaunchAppCount = "},
        {"start", true, [] { GameModel::LogEventStart("GameProgress"); },
         "Log event start= v1.06  ( Easy ) GameProgress"},
        {"end", false, [] { GameModel::LogEventEnd("GameProgress"); },
         "Log event end = v1.06  ( Hard ) GameProgress"},
    };
    for (const Case& c : cases) {
        GameModel::SetEasyMode(c.easy);
        // Cleared after the mode is set, so only what the logging call writes is compared.
        world.log().Clear();
        c.log();
        EXPECT_EQ(world.log().Lines(), std::vector<std::string>{c.line}) << c.what;
    }
}

TEST_F(AnalyticsTest, StubInitialisesOnceAndTracksNothing) {
    EXPECT_FALSE(game::AnalyticsStub::IsInitialized());
    game::AnalyticsStub::Init();
    game::AnalyticsStub::Init();
    EXPECT_TRUE(game::AnalyticsStub::IsInitialized());

    // Drops whatever Init may have logged, leaving Track alone to be judged.
    world.log().Clear();
    game::AnalyticsStub::Track("ActivatePolicyGUI");
    EXPECT_TRUE(world.log().Lines().empty());
}

} // namespace
