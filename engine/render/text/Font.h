#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A TrueType font file kept in memory for baking.
class FontFile {
public:
    // Null when the bytes are not a font.
    static std::shared_ptr<const FontFile> FromBytes(std::vector<unsigned char> bytes);

    std::span<const unsigned char> Bytes() const { return bytes_; }
    int Offset() const { return offset_; }

private:
    FontFile(std::vector<unsigned char> bytes, int offset)
        : bytes_(std::move(bytes))
        , offset_(offset) {}

    std::vector<unsigned char> bytes_;
    int offset_;
};

// A font baked at one pixel size into a one-channel coverage atlas: Latin-1 glyphs, with '?'
// for anything else.
class BakedFont {
public:
    struct Glyph {
        // Relative to the pen on the baseline, y growing downwards, in pixels.
        Vec2 offsetMin;
        Vec2 offsetMax;
        // Atlas coordinates 0..1, v growing downwards.
        Vec2 uvMin;
        Vec2 uvMax;
        float advance = 0.0f;
    };

    BakedFont(const FontFile& file, float pixelSize);

    float PixelSize() const { return pixelSize_; }
    float Ascent() const { return ascent_; }
    float LineHeight() const { return lineHeight_; }
    const Glyph& GlyphFor(char32_t codepoint) const;

    int AtlasWidth() const { return atlasSize_; }
    int AtlasHeight() const { return atlasSize_; }
    std::span<const std::uint8_t> AtlasPixels() const { return atlas_; }

private:
    bool TryBake(const FontFile& file, int atlasSize);

    float pixelSize_;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    int atlasSize_ = 0;
    std::vector<std::uint8_t> atlas_;
    std::vector<Glyph> glyphs_; // code points kFirst..kLast
};

// Baked sizes of one font, made on first use. Sizes round to whole pixels.
class FontLibrary {
public:
    explicit FontLibrary(std::shared_ptr<const FontFile> file)
        : file_(std::move(file)) {}

    bool HasFont() const { return file_ != nullptr; }
    // Needs HasFont().
    const BakedFont& AtSize(float pixelSize);

private:
    std::shared_ptr<const FontFile> file_;
    std::map<int, std::unique_ptr<BakedFont>> sizes_;
};

} // namespace engine
