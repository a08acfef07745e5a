/*
 * Checks the two number formats: seconds are rounded to one decimal, while the clock drops
 * fractions.
 */
#include "game/ui/HudFormat.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

TEST(HudFormatTest, SecondsHaveOneDecimalAndAtLeastOneWholeDigit) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 9.96 rounds up into a new digit and gives 10.0.
    for (const Case& c : {Case{0.04f, "0.0"}, Case{0.0f, "0.0"}, Case{61.26f, "61.3"},
                          Case{123.46f, "123.5"}, Case{9.96f, "10.0"}}) {
        EXPECT_EQ(game::FormatSeconds(c.seconds), c.text) << c.seconds;
    }
}

TEST(HudFormatTest, ClockShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 450.7 is 7 * 60 + 30 with 0.7 dropped. Minutes never turn into hours, so 6000 seconds read
    // 100:00.
    for (const Case& c : {Case{450.7f, "07:30"}, Case{59.9f, "00:59"}, Case{600.0f, "10:00"},
                          Case{839.0f, "13:59"}, Case{0.4f, "00:00"}, Case{6000.0f, "100:00"}}) {
        EXPECT_EQ(game::FormatClock(c.seconds), c.text) << c.seconds;
    }
}

} // namespace
} // namespace game_tests
