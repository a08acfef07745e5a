/*
 * Loads a TrueType file from memory or by mapping it, and hands out glyphs of it per pixel size.
 * Both loaders end in Open, which checks the bytes and ties their lifetime to the FontFile.
 * FontLibrary makes one BakedFont per rounded size, and GlyphFor fills that size's table from the
 * shared atlas as characters are asked for.
 */
#include "engine/render/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
constexpr char32_t kReplacement = '?';
// Larger glyphs would not fit an atlas page.
constexpr int kLargestPixelSize = 200;
} // namespace

std::shared_ptr<const FontFile> FontFile::FromBytes(std::vector<unsigned char> bytes) {
    auto storage = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    // The span is taken before the storage is moved away. It stays valid because moving the shared
    // pointer leaves the vector where it is.
    const std::span<const unsigned char> span(*storage);
    return Open(span, std::move(storage));
}

std::shared_ptr<const FontFile> FontFile::Map(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    // Stays failed when the size cannot be read or the file is empty, so both cases return null
    // below.
    void* mapped = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
        mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                      descriptor, 0);
    }
    // The mapping stays valid once the descriptor is closed.
    close(descriptor);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // Unmapping needs the length, so the deleter carries it. If Open rejects the bytes, dropping
    // this pointer releases the mapping.
    std::shared_ptr<const void> storage(
        mapped, [size](const void* at) { munmap(const_cast<void*>(at), size); });
    return Open({static_cast<const unsigned char*>(mapped), size}, std::move(storage));
}

std::shared_ptr<const FontFile> FontFile::Open(std::span<const unsigned char> bytes,
                                               std::shared_ptr<const void> storage) {
    // stb_truetype trusts the table offsets it reads; a file too short for its header is no font.
    if (bytes.size() < 12) {
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    stbtt_fontinfo info;
    if (offset < 0 || stbtt_InitFont(&info, bytes.data(), offset) == 0) {
        return nullptr;
    }
    return std::shared_ptr<const FontFile>(new FontFile(bytes, std::move(storage), offset));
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
    // The scale makes ascent minus descent equal the pixel size; descent is normally negative.
    // With ascent 1900, descent -500, gap 100 and size 24 the scale is 0.01, so the ascent is 19
    // and the line height 25.
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelSize_);
    ascent_ = std::round(static_cast<float>(ascent) * scale);
    lineHeight_ = std::round(static_cast<float>(ascent - descent + lineGap) * scale);
}

const BakedFont::Glyph& BakedFont::GlyphFor(char32_t codepoint) {
    if (codepoint < kFirst || codepoint > kLast) {
        codepoint = kReplacement;
    }
    // Slot 0 is the space, so 'A' (65) is in slot 33. A glyph that came back blank still fills its
    // slot and is not packed again.
    std::optional<Glyph>& glyph = glyphs_[codepoint - kFirst];
    if (!glyph) {
        glyph = atlas_.Add(file_, pixelSize_, codepoint);
    }
    return *glyph;
}

BakedFont& FontLibrary::AtSize(float pixelSize) {
    // 23.6 shares the entry for 24, 0 becomes 1 and 500 becomes 200.
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestPixelSize);
    auto& baked = sizes_[size];
    if (!baked) {
        baked = std::make_unique<BakedFont>(*file_, atlas_, static_cast<float>(size));
    }
    return *baked;
}

} // namespace engine
