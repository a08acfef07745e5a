#pragma once

#include "engine/core/Math.h"
#include "engine/render/text/Font.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where text sits in its box: 0 is left (top), 0.5 the centre, 1 right (bottom).
struct TextAlign {
    float horizontal = 0.0f;
    float vertical = 0.0f;
};

struct PlacedGlyph {
    // Screen pixels, y growing downwards.
    Vec2 min;
    Vec2 max;
    Vec2 uvMin;
    Vec2 uvMax;
    // The atlas page the uv box is on.
    std::size_t page = 0;
};

// Lays out UTF-8 text inside a box: "\n" breaks a line, words that would cross the box's right
// edge move to the next line (a single word wider than the box stays whole), and the block of
// lines is aligned inside the box. Lines may run past the box's bottom; nothing is clipped.
// Glyphs the font has not drawn yet are rasterised into its atlas on the way.
class TextLayout {
public:
    TextLayout(BakedFont& font, std::string_view text, Vec2 boxMin, Vec2 boxSize, TextAlign align);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
    // The lines after breaking, without their breaking spaces.
    const std::vector<std::u32string>& Lines() const { return lines_; }
    float LineWidth(std::size_t line) const { return lineWidths_.at(line); }

private:
    void BreakLines(std::u32string_view text, float maxWidth);
    float Width(std::u32string_view text);
    void Place(Vec2 boxMin, Vec2 boxSize, TextAlign align);

    BakedFont& font_;
    std::vector<std::u32string> lines_;
    std::vector<float> lineWidths_;
    std::vector<PlacedGlyph> glyphs_;
};

// Code points of UTF-8 text; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
