#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct stbtt_pack_context;

namespace engine {

class FontFile;

// A rasterised glyph: where its box sits against the pen and where its coverage sits in the
// atlas.
struct Glyph {
    // Relative to the pen on the baseline, y growing downwards, in pixels.
    Vec2 offsetMin;
    Vec2 offsetMax;
    // Page coordinates 0..1, v growing downwards.
    Vec2 uvMin;
    Vec2 uvMax;
    float advance = 0.0f;
    std::size_t page = 0;
};

// Rows [first, end) of a page.
struct RowSpan {
    int first = 0;
    int end = 0;
    bool Empty() const { return end <= first; }
};

// One square page of one-byte coverage that glyphs are packed into as they are first drawn.
// Its last rows are solid: plain rectangles sample them, so they batch with the text.
class GlyphPage {
public:
    explicit GlyphPage(int size);
    ~GlyphPage();
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;

    // Empty when the glyph does not fit in what is left of the page.
    std::optional<Glyph> Pack(const FontFile& file, float pixelSize, char32_t codepoint);

    int Size() const { return size_; }
    // Where the page is solid, for drawing plain rectangles.
    Vec2 SolidUv() const;
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    // The rows glyphs were written to since the last call, for copying them elsewhere.
    RowSpan TakeWrittenRows();

private:
    int size_;
    std::vector<std::uint8_t> pixels_;
    std::unique_ptr<stbtt_pack_context> context_;
    RowSpan written_;
};

// The pages shared by every size of a font. Baking a size's whole character set made an atlas
// per size, megabytes each for large titles, while a screen draws a few dozen glyphs of it.
class GlyphAtlas {
public:
    // Pages must hold the largest glyph: 512 texels do up to 200-pixel fonts.
    static constexpr int kPageSize = 512;

    explicit GlyphAtlas(int pageSize = kPageSize)
        : pageSize_(pageSize) {}

    // Packs the glyph on the last page, or on a new one when that is full. A glyph larger than
    // a page comes back empty: no ink, no advance.
    Glyph Add(const FontFile& file, float pixelSize, char32_t codepoint);

    std::size_t PageCount() const { return pages_.size(); }
    // The first page, made when there is none yet.
    GlyphPage& FirstPage();
    GlyphPage& Page(std::size_t index) { return *pages_.at(index); }

private:
    int pageSize_;
    std::vector<std::unique_ptr<GlyphPage>> pages_;
};

} // namespace engine
