/*
 * Starts the game several times on one temporary data folder and checks when the rating prompt
 * appears and what ends it. Launch() builds a fresh world at the time held in now, lets the Review
 * component run one step, then moves now on for the next launch. The tests shift now between
 * launches to land inside or outside the one-hour limit. Each world is dropped before the next
 * starts, and the launch count reaches the next one through the saved settings.
 */
#include "game/services/Review.h"

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"
#include "game/services/RatePrompt.h"
#include "game/services/ServicesWorld.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>

namespace game_tests {
namespace {

using game::RatePrompt;
using game::Review;
using namespace std::chrono_literals;

// Runs of the application one after the other on one data folder, an hour and a bit apart.
class ReviewTest : public ::testing::Test {
protected:
    std::unique_ptr<ServicesWorld> Launch(Store store = Store::GooglePlay) {
        auto world = std::make_unique<ServicesWorld>(store, WithData(dir.Path()));
        // The ServicesWorld constructor has already set its own date, so the clock is set again
        // before the Review component takes its first step.
        world->engine().GetSubsystem<engine::Calendar>().SetNow(now);
        world->engine().CreateObject("Review").AddComponent<Review>();
        world->Step();
        // Only the next launch is affected; the returned world keeps its time. 61 minutes just
        // clears the one-hour limit, so a test that wants to come too early has to subtract from
        // now.
        now += 61min;
        return world;
    }

    // opensReviewPage works both ways: the failed browser line must be in the log when it is true
    // and must be absent when it is false.
    void AnswerAndRelaunch(std::string_view button, bool opensReviewPage);

    testing_support::TempDir dir;
    engine::Calendar::Clock::time_point now = engine::LocalMidnight({2026, 12, 1});
};

TEST_F(ReviewTest, SchedulesTheStoreMessageWithTheStoreParameterFalse) {
    for (const Store store : {Store::GooglePlay, Store::Amazon}) {
        auto world = Launch(store);
        const auto& schedule = world->Services().ReviewPrompt().Scheduled();
        ASSERT_TRUE(schedule);
        EXPECT_EQ(schedule->launchesUntilPrompt, 2);
        EXPECT_EQ(schedule->hoursUntilPrompt, 1);
        EXPECT_EQ(schedule->hoursBetweenPrompts, 1);
        EXPECT_EQ(schedule->title, "Hello!");
        EXPECT_EQ(schedule->message,
                  store == Store::Amazon ? Review::kAmazonMessage : Review::kGooglePlayMessage);
        // The flag stays false for Amazon too; of the values checked here, only the message
        // differs between the stores.
        EXPECT_FALSE(schedule->amazonStore);
    }
}

TEST_F(ReviewTest, PromptWaitsForTheSecondLaunchAnHourAfterTheFirst) {
    EXPECT_FALSE(Launch()->Services().ReviewPrompt().IsShowing());
    auto second = Launch();
    ASSERT_TRUE(second->Services().ReviewPrompt().IsShowing());
    EXPECT_EQ(second->Label("RatePrompt/Card/Title").Text(), "Hello!");
    EXPECT_EQ(second->Label("RatePrompt/Card/Message").Text(), Review::kGooglePlayMessage);
}

TEST_F(ReviewTest, ALaunchCountAtTheIntLimitStaysThere) {
    {
        // The log is declared first because the store refers to it. The store is a temporary, gone
        // before Launch() opens the same folder. Adding one to this count would overflow a signed
        // int.
        engine::Log quiet;
        engine::SettingsStore(dir.Path() / "prefs.sqlite3", quiet)
            .SetInt(RatePrompt::kLaunchCountKey, std::numeric_limits<int>::max());
    }
    auto world = Launch();
    EXPECT_EQ(world->engine().GetSubsystem<engine::SettingsStore>().GetInt(
                  RatePrompt::kLaunchCountKey, 0),
              std::numeric_limits<int>::max());
}

TEST_F(ReviewTest, SecondLaunchWithinTheHourIsNotAsked) {
    Launch();
    // The second launch comes 61 - 30 = 31 minutes after the first, the third 92 minutes after it.
    now -= 30min;
    EXPECT_FALSE(Launch()->Services().ReviewPrompt().IsShowing());
    EXPECT_TRUE(Launch()->Services().ReviewPrompt().IsShowing());
}

TEST_F(ReviewTest, RemindMeLaterAsksAgainAnHourLater) {
    Launch();
    {
        auto world = Launch();
        world->Tap("RatePrompt/Card/ButtonRemindLater");
        EXPECT_FALSE(world->Services().ReviewPrompt().IsShowing());
    }
    now -= 31min; // half an hour after the last prompt
    EXPECT_FALSE(Launch()->Services().ReviewPrompt().IsShowing());
    EXPECT_TRUE(Launch()->Services().ReviewPrompt().IsShowing());
}

// The answer's button on the second launch; then a day later nothing is asked.
void ReviewTest::AnswerAndRelaunch(std::string_view button, bool opensReviewPage) {
    Launch();
    {
        auto world = Launch();
        world->Tap("RatePrompt/Card/" + std::string(button));
        EXPECT_FALSE(world->Services().ReviewPrompt().IsShowing());
        const std::string& page = world->Services().Deployment().reviewPage;
        EXPECT_EQ(world->log().Contains("browser: cannot open " + page +
                                        ": no browser in a run without a display"),
                  opensReviewPage);
    }
    // A day is far past the one-hour limit, so only the remembered answer can keep the prompt
    // away.
    now += 24h;
    EXPECT_FALSE(Launch()->Services().ReviewPrompt().IsShowing());
}

TEST_F(ReviewTest, NeverAskAgainEndsThePrompts) {
    AnswerAndRelaunch("ButtonNeverAsk", false);
}

TEST_F(ReviewTest, RateNowOpensTheReviewPageAndEndsThePrompts) {
    AnswerAndRelaunch("ButtonRateNow", true);
}

} // namespace
} // namespace game_tests
