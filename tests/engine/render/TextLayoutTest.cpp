/*
 * Lays out short strings with a real font and checks where lines and glyphs land, then checks how
 * UTF-8 text decodes when it is whole or broken. The fixture bakes the font at size 20 for each
 * layout test. A test builds a TextLayout from that font, a position, a box size and an alignment,
 * then reads back its lines, widths and glyph rectangles. Positions are compared with tolerances
 * because ink does not fill its line box exactly.
 */
#include "engine/render/text/TextLayout.h"

#include "TestFont.h"

#include <gtest/gtest.h>

namespace {

using engine::TextLayout;
using engine::Vec2;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts_.HasFont()) << "fonts-dejavu-core is needed"; }

    // The horizontal extent of what was drawn.
    static std::pair<float, float> InkSpan(const TextLayout& layout) {
        // Starting inverted lets the first glyph replace both ends; a layout without glyphs
        // returns the span still inverted.
        float left = 1e9f;
        float right = -1e9f;
        for (const auto& glyph : layout.Glyphs()) {
            left = std::min(left, glyph.min.x);
            right = std::max(right, glyph.max.x);
        }
        return {left, right};
    }

    // Must stay declared above font_, whose initialiser calls into it.
    engine::FontLibrary fonts_{DejaVu()};
    engine::BakedFont& font_ = fonts_.AtSize(20);
};

TEST_F(TextLayoutTest, LineBreaksStackLinesOneLineHeightApart) {
    const TextLayout layout(font_, "RIOT\nYARD", {0, 0}, {400, 100}, {});
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines()[1], U"YARD");
    const float firstTop = layout.Glyphs().front().min.y;
    // RIOT takes glyphs 0 to 3 and the line break yields none, so glyph 4 is the Y of the second
    // line.
    const float secondTop = layout.Glyphs()[4].min.y;
    EXPECT_NEAR(secondTop - firstTop, font_.LineHeight(), 1.0f);
}

TEST_F(TextLayoutTest, WordsThatWouldCrossTheRightEdgeMoveToTheNextLine) {
    const TextLayout layout(font_, "time survived so far", {0, 0}, {120, 100}, {});
    ASSERT_GE(layout.Lines().size(), 2u);
    for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
        EXPECT_LE(layout.LineWidth(i), 120.0f) << "line " << i;
        EXPECT_NE(layout.Lines()[i].front(), U' ') << "a moved word drops its space";
    }
    // A single word wider than the box stays whole on its line.
    const TextLayout narrow(font_, "Unbreakable", {0, 0}, {10, 100}, {});
    EXPECT_EQ(narrow.Lines().size(), 1u);
}

struct AlignCase {
    const char* name;
    engine::TextAlign align;
    float expectedLeft;   // of the ink, roughly, in a 300 px box at x = 100
    float expectedBottom; // of the ink, roughly, in a 200 px box at y = 50
};

class TextAlignCases : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignCases, PlacesTheBlockInsideItsBox) {
    const TextLayout layout(font_, "x5", {100, 50}, {300, 200}, GetParam().align);
    const float width = layout.LineWidth(0);
    const auto [left, right] = InkSpan(layout);
    // The alignment shares out the free width: 0 starts the text at 100, 0.5 centres it and 1
    // makes it end at 400, the right edge of the box.
    EXPECT_NEAR(left, 100 + (300 - width) * GetParam().align.horizontal, 3.0f);
    EXPECT_LE(right, 400.0f);
    float bottom = 0.0f;
    for (const auto& glyph : layout.Glyphs()) {
        bottom = std::max(bottom, glyph.max.y);
    }
    EXPECT_NEAR(bottom, GetParam().expectedBottom, font_.LineHeight() * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignCases,
                         ::testing::Values(AlignCase{"UpperLeft", {0.0f, 0.0f}, 100, 50 + 20},
                                           AlignCase{"MiddleCenter", {0.5f, 0.5f}, 0, 150 + 8},
                                           AlignCase{"LowerRight", {1.0f, 1.0f}, 0, 250 - 4}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Utf8, DecodesTextAndReplacesWhatIsBroken) {
    EXPECT_EQ(engine::DecodeUtf8("LVL 3"), U"LVL 3");
    EXPECT_EQ(engine::DecodeUtf8("\xC3\xA9t\xC3\xA9"), U"\u00E9t\u00E9");
    // The literal is split because a hex escape would otherwise take the b as another digit.
    EXPECT_EQ(engine::DecodeUtf8("a\xFF"
                                 "b"),
              U"a\uFFFDb");
    EXPECT_EQ(engine::DecodeUtf8("a\xC3"), U"a\uFFFD") << "cut off in the middle";
    // Each byte of the unfinished three-byte sequence gets its own replacement character.
    EXPECT_EQ(engine::DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");
}

} // namespace
