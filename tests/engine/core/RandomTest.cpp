/*
 * Draws many values from seeded generators and checks their bounds, and that equal seeds give
 * equal sequences.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(RandomTest, IntegerRangesIncludeBothEnds) {
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(3, 16);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 16);
        seen.insert(value);
    }
    // From 3 to 16 inclusive is 14 values, so a missing end would leave 13.
    EXPECT_EQ(seen.size(), 14u);
}

TEST(RandomTest, ValuesStayWithinZeroAndOneAndRepeatWithTheSeed) {
    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 1000; ++i) {
        const float value = a.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        ASSERT_EQ(value, b.Value());
    }
}

} // namespace
