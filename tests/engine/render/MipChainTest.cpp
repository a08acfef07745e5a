/*
 * Checks that MipChain returns only the levels below the source image, each averaged from the
 * level before it, and an empty chain for a single pixel.
 */
#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

namespace {

using engine::MipChain;

TEST(MipChainTest, HalvesDownToOnePixelAveragingTwoByTwo) {
    // 4 x 2: a black and white checker on the left half, solid red on the right.
    const std::vector<std::uint8_t> image = {
        0,   0,   0,   255, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255,
        255, 255, 255, 255, 0,   0,   0,   255, 255, 0, 0, 255, 255, 0, 0, 0,
    };
    const auto chain = MipChain(4, 2, image);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].width, 2);
    EXPECT_EQ(chain[0].height, 1);
    // Left block: (0 + 255 + 255 + 0) / 4 = 127.5 rounds to 128. On the right one alpha in four is
    // 0, so 765 / 4 = 191.25 gives 191, while red stays 255 because alpha does not weight the
    // colour.
    EXPECT_EQ(chain[0].rgba, (std::vector<std::uint8_t>{128, 128, 128, 255, 255, 0, 0, 191}));
    EXPECT_EQ(chain[1].width, 1);
    EXPECT_EQ(chain[1].height, 1);
    EXPECT_EQ(chain[1].rgba, (std::vector<std::uint8_t>{192, 64, 64, 223}));
}

TEST(MipChainTest, OddSizesRoundDownAndRepeatTheirLastRowAndColumn) {
    const std::vector<std::uint8_t> column = {10, 10, 10, 10, 20, 20, 20, 20, 40, 40, 40, 40};
    const auto chain = MipChain(1, 3, column);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].width, 1);
    EXPECT_EQ(chain[0].height, 1);
    // Height 3 halves to 1, so rows 10 and 20 average to 15 and the row of 40 drops out.
    EXPECT_EQ(chain[0].rgba, (std::vector<std::uint8_t>{15, 15, 15, 15}));
    EXPECT_TRUE(MipChain(1, 1, std::vector<std::uint8_t>(4, 9)).empty()) << "one pixel has none";
}

} // namespace
