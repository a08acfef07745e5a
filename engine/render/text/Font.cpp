#include "engine/render/text/Font.h"

#include <algorithm>
#include <cmath>
#include <stb_truetype.h>

namespace engine {

namespace {
constexpr char32_t kReplacement = '?';
// Larger glyphs would not fit an atlas page.
constexpr int kLargestPixelSize = 200;
} // namespace

std::shared_ptr<const FontFile> FontFile::FromBytes(std::vector<unsigned char> bytes) {
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    stbtt_fontinfo info;
    if (offset < 0 || stbtt_InitFont(&info, bytes.data(), offset) == 0) {
        return nullptr;
    }
    return std::shared_ptr<const FontFile>(new FontFile(std::move(bytes), offset));
}

BakedFont::BakedFont(const FontFile& file, GlyphAtlas& atlas, float pixelSize)
    : file_(file)
    , atlas_(atlas)
    , pixelSize_(pixelSize) {
    stbtt_fontinfo info;
    stbtt_InitFont(&info, file.Bytes().data(), file.Offset());
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelSize_);
    ascent_ = std::round(static_cast<float>(ascent) * scale);
    lineHeight_ = std::round(static_cast<float>(ascent - descent + lineGap) * scale);
}

const BakedFont::Glyph& BakedFont::GlyphFor(char32_t codepoint) {
    if (codepoint < kFirst || codepoint > kLast) {
        codepoint = kReplacement;
    }
    std::optional<Glyph>& glyph = glyphs_[codepoint - kFirst];
    if (!glyph) {
        glyph = atlas_.Add(file_, pixelSize_, codepoint);
    }
    return *glyph;
}

BakedFont& FontLibrary::AtSize(float pixelSize) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestPixelSize);
    auto& baked = sizes_[size];
    if (!baked) {
        baked = std::make_unique<BakedFont>(*file_, atlas_, static_cast<float>(size));
    }
    return *baked;
}

} // namespace engine
