/*
 * Packs glyphs one at a time into square coverage pages with stb_truetype and reports where each
 * landed. GlyphAtlas::Add tries the last page, then a new one; the page records which rows changed
 * until TakeWrittenRows hands them over. Pages are appended and not removed, so a page index in a
 * Glyph stays valid.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "engine/render/text/Font.h"

#include <algorithm>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#include <utility>

namespace engine {

namespace {
// Keeps bilinear sampling of one glyph from reaching its neighbour.
constexpr int kPadding = 1;
// Enough for bilinear sampling at their middle to read nothing but solid texels.
constexpr int kSolidRows = 4;
} // namespace

GlyphPage::GlyphPage(int size)
    : size_(size)
    , pixels_(static_cast<std::size_t>(size) * size, 0)
    , context_(std::make_unique<stbtt_pack_context>()) {
    // Glyphs are packed above the solid rows; the padding below each glyph keeps them apart.
    stbtt_PackBegin(context_.get(), pixels_.data(), size, size - kSolidRows, size, kPadding,
                    nullptr);
    std::fill(pixels_.end() - static_cast<std::ptrdiff_t>(kSolidRows) * size, pixels_.end(),
              std::uint8_t{255});
    // The solid rows count as written from the start, so the first taker learns of them.
    written_ = {size - kSolidRows, size};
}

// The middle of the solid rows, two texels in from the left. On a 512 page v is 510 / 512, the
// border between rows 509 and 510, both solid.
Vec2 GlyphPage::SolidUv() const {
    const auto size = static_cast<float>(size_);
    return {kSolidRows * 0.5f / size, (size - kSolidRows * 0.5f) / size};
}

GlyphPage::~GlyphPage() {
    // Frees what the packer allocated, and must run before context_ itself is destroyed.
    stbtt_PackEnd(context_.get());
}

std::optional<Glyph> GlyphPage::Pack(const FontFile& file, float pixelSize, char32_t codepoint) {
    stbtt_packedchar packed{};
    if (stbtt_PackFontRange(context_.get(), file.Bytes().data(), 0, pixelSize,
                            static_cast<int>(codepoint), 1, &packed) == 0) {
        return std::nullopt;
    }
    // One span covers everything since the last take, including untouched rows between: {508, 512}
    // joined with a glyph on rows 1 to 20 becomes {1, 512}.
    written_ = written_.Empty() ? RowSpan{packed.y0, packed.y1}
                                : RowSpan{std::min<int>(written_.first, packed.y0),
                                          std::max<int>(written_.end, packed.y1)};
    const float inverse = 1.0f / static_cast<float>(size_);
    return Glyph{{packed.xoff, packed.yoff},
                 {packed.xoff2, packed.yoff2},
                 {static_cast<float>(packed.x0) * inverse, static_cast<float>(packed.y0) * inverse},
                 {static_cast<float>(packed.x1) * inverse, static_cast<float>(packed.y1) * inverse},
                 packed.xadvance};
}

RowSpan GlyphPage::TakeWrittenRows() {
    return std::exchange(written_, {});
}

GlyphPage& GlyphAtlas::FirstPage() {
    if (pages_.empty()) {
        pages_.push_back(std::make_unique<GlyphPage>(pageSize_));
    }
    return *pages_.front();
}

// Earlier pages are not searched again, even if a small glyph would still fit there.
Glyph GlyphAtlas::Add(const FontFile& file, float pixelSize, char32_t codepoint) {
    std::optional<Glyph> glyph;
    if (!pages_.empty()) {
        glyph = pages_.back()->Pack(file, pixelSize, codepoint);
    }
    if (!glyph) {
        pages_.push_back(std::make_unique<GlyphPage>(pageSize_));
        glyph = pages_.back()->Pack(file, pixelSize, codepoint);
    }
    // Failing on a fresh page means the glyph is too large for any page of this size.
    if (!glyph) {
        return {};
    }
    glyph->page = pages_.size() - 1;
    return *glyph;
}

} // namespace engine
