/*
 * Checks how glyphs are packed into atlas pages: sizes share a page, a glyph is drawn once, a full
 * page leads to a second, and a solid patch stays free for plain rectangles. Some tests go through
 * a font library, which asks its atlas for glyphs as text needs them; others fill a small atlas
 * directly to reach its limits quickly. Both then read the page's pixels through the glyph's
 * texture coordinates.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "TestFont.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::GlyphAtlas;
using engine::GlyphPage;

// The largest coverage inside a glyph's box on its page.
int InkIn(GlyphPage& page, const engine::Glyph& glyph) {
    const int size = page.Size();
    int ink = 0;
    // Texture coordinates run from 0 to 1, so multiplying by the page size gives texels. The upper
    // edge is not included.
    for (int y = static_cast<int>(glyph.uvMin.y * size); y < static_cast<int>(glyph.uvMax.y * size);
         ++y) {
        for (int x = static_cast<int>(glyph.uvMin.x * size);
             x < static_cast<int>(glyph.uvMax.x * size); ++x) {
            ink = std::max<int>(ink, page.Pixels()[static_cast<std::size_t>(y) * size + x]);
        }
    }
    return ink;
}

class GlyphAtlasTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the file
    // without checking it.
    void SetUp() override { ASSERT_TRUE(file_) << "fonts-dejavu-core is needed"; }

    std::shared_ptr<const engine::FontFile> file_ = DejaVu();
};

TEST_F(GlyphAtlasTest, EverySizeOfAFontSharesOnePageAndOnlyDrawnGlyphsTakeRoom) {
    engine::FontLibrary fonts(file_);
    // A menu's worth of sizes, the largest a title's.
    for (const float size : {18.0f, 20.0f, 22.0f, 24.0f, 26.0f, 28.0f, 32.0f, 38.0f, 44.0f, 48.0f,
                             56.0f, 64.0f, 104.0f, 120.0f}) {
        const engine::TextLayout layout(fonts.AtSize(size), "RIOT YARD survival 13:26", {0, 0},
                                        {2000, 200}, {});
        // A layout without glyphs would add nothing to the atlas, and the page count below would
        // prove nothing.
        ASSERT_FALSE(layout.Glyphs().empty());
    }
    EXPECT_EQ(fonts.Atlas().PageCount(), 1u);
}

TEST_F(GlyphAtlasTest, AGlyphIsRasterisedOnceWithInkInItsBox) {
    engine::FontLibrary fonts(file_);
    engine::BakedFont& font = fonts.AtSize(40);
    const engine::Glyph first = font.GlyphFor('R');
    // Taking the written rows also resets them, which is why the second call further down can tell
    // whether anything was drawn since. The rows have to span the whole glyph box, or whoever
    // copies only those rows would miss part of the glyph.
    const engine::RowSpan rows = fonts.Atlas().Page(0).TakeWrittenRows();
    EXPECT_GT(InkIn(fonts.Atlas().Page(0), first), 200);
    EXPECT_LE(rows.first, static_cast<int>(first.uvMin.y * GlyphAtlas::kPageSize));
    EXPECT_GE(rows.end, static_cast<int>(first.uvMax.y * GlyphAtlas::kPageSize));

    const engine::Glyph again = font.GlyphFor('R');
    EXPECT_EQ(again.uvMin, first.uvMin);
    EXPECT_TRUE(fonts.Atlas().Page(0).TakeWrittenRows().Empty()) << "nothing new was drawn";
    EXPECT_GT(font.GlyphFor(U'\u4E00').advance, 0.0f) << "outside Latin-1 reads as '?'";
}

TEST_F(GlyphAtlasTest, AFullPageStartsAnotherAndEarlierGlyphsStayWhereTheyAre) {
    GlyphAtlas atlas(128);
    const engine::Glyph first = atlas.Add(*file_, 60.0f, 'W');
    engine::Glyph last = first;
    // Stops at the first letter that lands on another page, so the last glyph is the one that made
    // the atlas grow.
    for (char32_t c = 'A'; c <= 'Z' && last.page == 0; ++c) {
        last = atlas.Add(*file_, 60.0f, c);
    }
    ASSERT_EQ(atlas.PageCount(), 2u);
    EXPECT_EQ(last.page, 1u);
    EXPECT_GT(InkIn(atlas.Page(1), last), 200);
    EXPECT_GT(InkIn(atlas.Page(0), first), 200) << "the first page keeps its glyphs";

    // At 200 pixels the letter cannot fit a page of 128, even an empty one. It comes back with a
    // box of no width.
    const engine::Glyph tooLarge = atlas.Add(*file_, 200.0f, 'W');
    EXPECT_EQ(tooLarge.offsetMax.x, tooLarge.offsetMin.x) << "a glyph larger than a page";
}

TEST_F(GlyphAtlasTest, RectanglesSampleSolidRowsThatGlyphsNeverCover) {
    GlyphAtlas atlas(128);
    engine::Glyph glyph;
    // Runs until a second page appears, so the first has been filled as far as it will go. The
    // letter that overflowed lies on the new page and is left out of the check.
    for (char32_t c = 'A'; c <= 'Z' && atlas.PageCount() < 2; ++c) {
        glyph = atlas.Add(*file_, 30.0f, c);
        if (glyph.page == 0) {
            // On a page of 128 rows, glyphs have to end above row 124, which leaves the last four
            // rows to the solid patch.
            EXPECT_LT(glyph.uvMax.y * 128, 124.0f) << "glyph " << static_cast<char>(c);
        }
    }
    GlyphPage& page = atlas.Page(0);
    const engine::Vec2 solid = page.SolidUv() * 128.0f;
    // Bilinear sampling at the solid point reads the four texels around it.
    for (const int dy : {-1, 0}) {
        for (const int dx : {-1, 0}) {
            const auto x = static_cast<std::size_t>(solid.x) + dx;
            const auto y = static_cast<std::size_t>(solid.y) + dy;
            EXPECT_EQ(page.Pixels()[y * 128 + x], 255);
        }
    }
}

} // namespace
