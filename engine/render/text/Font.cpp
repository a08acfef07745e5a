#include "engine/render/text/Font.h"

#include <algorithm>
#include <cmath>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace engine {

namespace {
constexpr char32_t kFirst = 32;
constexpr char32_t kLast = 255;
constexpr char32_t kReplacement = '?';
constexpr int kLargestAtlas = 4096;
// Larger sizes would not fit the largest atlas.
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

BakedFont::BakedFont(const FontFile& file, float pixelSize)
    : pixelSize_(pixelSize) {
    // Small sizes fit a small atlas; grow until every glyph fits.
    int size = 128;
    while (!TryBake(file, size) && size < kLargestAtlas) {
        size *= 2;
    }
}

bool BakedFont::TryBake(const FontFile& file, int atlasSize) {
    atlasSize_ = atlasSize;
    atlas_.assign(static_cast<std::size_t>(atlasSize) * atlasSize, 0);
    std::vector<stbtt_packedchar> packed(kLast - kFirst + 1);

    stbtt_pack_context context;
    if (stbtt_PackBegin(&context, atlas_.data(), atlasSize, atlasSize, 0, 1, nullptr) == 0) {
        return false;
    }
    const int ok =
        stbtt_PackFontRange(&context, file.Bytes().data(), 0, pixelSize_, static_cast<int>(kFirst),
                            static_cast<int>(packed.size()), packed.data());
    stbtt_PackEnd(&context);
    if (ok == 0) {
        return false;
    }

    stbtt_fontinfo info;
    stbtt_InitFont(&info, file.Bytes().data(), file.Offset());
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelSize_);
    ascent_ = std::round(static_cast<float>(ascent) * scale);
    lineHeight_ = std::round(static_cast<float>(ascent - descent + lineGap) * scale);

    glyphs_.clear();
    const float inverse = 1.0f / static_cast<float>(atlasSize);
    for (const stbtt_packedchar& c : packed) {
        glyphs_.push_back({{c.xoff, c.yoff},
                           {c.xoff2, c.yoff2},
                           {static_cast<float>(c.x0) * inverse, static_cast<float>(c.y0) * inverse},
                           {static_cast<float>(c.x1) * inverse, static_cast<float>(c.y1) * inverse},
                           c.xadvance});
    }
    return true;
}

const BakedFont::Glyph& BakedFont::GlyphFor(char32_t codepoint) const {
    static const Glyph kNone{};
    if (codepoint < kFirst || codepoint > kLast) {
        codepoint = kReplacement;
    }
    return glyphs_.empty() ? kNone : glyphs_[codepoint - kFirst];
}

const BakedFont& FontLibrary::AtSize(float pixelSize) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestPixelSize);
    auto& baked = sizes_[size];
    if (!baked) {
        baked = std::make_unique<BakedFont>(*file_, static_cast<float>(size));
    }
    return *baked;
}

} // namespace engine
