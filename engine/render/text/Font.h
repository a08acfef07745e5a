#pragma once

#include "engine/core/Math.h"
#include "engine/render/text/GlyphAtlas.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A TrueType font file kept at hand for rasterising glyphs.
class FontFile {
public:
    // Null when the bytes are not a font.
    static std::shared_ptr<const FontFile> FromBytes(std::vector<unsigned char> bytes);
    // Maps the file rather than reading it: only the tables and glyphs drawn take memory.
    // Null when it cannot be mapped or is not a font.
    static std::shared_ptr<const FontFile> Map(const std::filesystem::path& file);

    std::span<const unsigned char> Bytes() const { return bytes_; }
    int Offset() const { return offset_; }

private:
    FontFile(std::span<const unsigned char> bytes, std::shared_ptr<const void> storage, int offset)
        : bytes_(bytes)
        , storage_(std::move(storage))
        , offset_(offset) {}
    // Null when the bytes are not a font.
    static std::shared_ptr<const FontFile> Open(std::span<const unsigned char> bytes,
                                                std::shared_ptr<const void> storage);

    std::span<const unsigned char> bytes_;
    // Owns what `bytes_` points into.
    std::shared_ptr<const void> storage_;
    int offset_;
};

// A font at one pixel size: Latin-1 glyphs, with '?' for anything else, each rasterised into
// the shared atlas the first time it is asked for.
class BakedFont {
public:
    using Glyph = engine::Glyph;

    BakedFont(const FontFile& file, GlyphAtlas& atlas, float pixelSize);

    float PixelSize() const { return pixelSize_; }
    float Ascent() const { return ascent_; }
    float LineHeight() const { return lineHeight_; }
    const Glyph& GlyphFor(char32_t codepoint);

private:
    static constexpr char32_t kFirst = 32;
    static constexpr char32_t kLast = 255;

    const FontFile& file_;
    GlyphAtlas& atlas_;
    float pixelSize_;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::array<std::optional<Glyph>, kLast - kFirst + 1> glyphs_;
};

// The sizes of one font, made on first use and sharing one atlas. Sizes round to whole pixels.
class FontLibrary {
public:
    explicit FontLibrary(std::shared_ptr<const FontFile> file)
        : file_(std::move(file)) {}
    // Sizes refer to the file and the atlas held here.
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool HasFont() const { return file_ != nullptr; }
    // Needs HasFont().
    BakedFont& AtSize(float pixelSize);
    GlyphAtlas& Atlas() { return atlas_; }

private:
    std::shared_ptr<const FontFile> file_;
    GlyphAtlas atlas_;
    std::map<int, std::unique_ptr<BakedFont>> sizes_;
};

} // namespace engine
