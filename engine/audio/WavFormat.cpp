/*
 * Walks the chunks of a RIFF/WAVE file to learn how its samples are laid out and where they start,
 * without decoding them. ReadWavFormat moves a bounds-checked ByteReader from chunk to chunk,
 * hands the format chunk to ReadFormatChunk, skips unknown ones and returns at the first data
 * chunk. The format has to come before the data. Input that doesn't fit ends in a ContentError
 * rather than a half-filled result.
 */
#include "engine/audio/WavFormat.h"

#include "engine/content/ContentError.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Little-endian reads within the file, refusing to run past its end.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes)
        : bytes_(bytes) {}

    // Can't wrap below zero: reads advance only after Need has passed, and Seek stops at the end.
    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Position() const { return position_; }
    void Seek(std::size_t position) { position_ = std::min(position, bytes_.size()); }

    // Compares the next four bytes with a four-character tag and steps past them whether or not
    // they match.
    bool Tag(std::string_view expected) {
        Need(4);
        const bool match =
            std::equal(expected.begin(), expected.end(), bytes_.begin() + Offset(),
                       [](char a, unsigned char b) { return a == static_cast<char>(b); });
        position_ += 4;
        return match;
    }
    std::string ReadTag() {
        Need(4);
        std::string tag(bytes_.begin() + Offset(), bytes_.begin() + Offset() + 4);
        position_ += 4;
        return tag;
    }
    std::uint16_t U16() {
        Need(2);
        // The low byte comes first: the bytes 44 AC give 0xAC44, which is 44100.
        const auto value =
            static_cast<std::uint16_t>(bytes_[position_] | bytes_[position_ + 1] << 8);
        position_ += 2;
        return value;
    }
    std::uint32_t U32() {
        // The low half gets a statement of its own because the operands of | have no fixed
        // evaluation order, and each U16 moves the position.
        const std::uint32_t low = U16();
        return low | static_cast<std::uint32_t>(U16()) << 16;
    }

private:
    std::ptrdiff_t Offset() const { return static_cast<std::ptrdiff_t>(position_); }
    void Need(std::size_t count) const {
        if (Remaining() < count) {
            throw ContentError("the WAV file ends early");
        }
    }

    std::span<const unsigned char> bytes_;
    std::size_t position_ = 0;
};

void ReadFormatChunk(ByteReader& reader, std::uint32_t size, WavFormat& format) {
    if (size < 16) {
        throw ContentError("the WAV format chunk is too short");
    }
    std::uint16_t tag = reader.U16();
    format.channels = reader.U16();
    // A rate above the int range turns negative here and fails the check below.
    format.sampleRate = static_cast<int>(reader.U32());
    reader.U32(); // bytes per second, implied by the rest
    const std::uint16_t blockAlign = reader.U16();
    format.bitsPerSample = reader.U16();
    // The 16 basic bytes and the 10 read here make 26; a shorter extensible chunk keeps its tag
    // and is refused below.
    if (tag == kExtensible && size >= 26) {
        reader.U16();       // extension size
        reader.U16();       // valid bits
        reader.U32();       // channel mask
        tag = reader.U16(); // the sub-format GUID starts with the plain format tag
    }
    if (tag != kPcm && tag != kFloat) {
        throw ContentError("the WAV file is compressed (format " + std::to_string(tag) +
                           "); only PCM and float samples are read");
    }
    format.floatSamples = tag == kFloat;
    if (format.channels <= 0 || format.sampleRate <= 0 || format.bitsPerSample % 8 != 0 ||
        format.bitsPerSample == 0 || blockAlign != format.BytesPerFrame()) {
        throw ContentError("the WAV format chunk is inconsistent");
    }
}

} // namespace

float WavFormat::Seconds() const {
    const int frameBytes = BytesPerFrame();
    if (frameBytes <= 0 || sampleRate <= 0) {
        return 0.0f;
    }
    // The integer division drops a trailing partial frame: 176402 bytes at 4 a frame are 44100
    // frames, one second at 44100 Hz.
    return static_cast<float>(dataBytes / static_cast<std::uint32_t>(frameBytes)) /
           static_cast<float>(sampleRate);
}

WavFormat ReadWavFormat(std::span<const unsigned char> bytes) {
    ByteReader reader(bytes);
    if (reader.Remaining() < 12 || !reader.Tag("RIFF")) {
        throw ContentError("not a WAV file (no RIFF header)");
    }
    reader.U32(); // RIFF size, often wrong in the wild; the chunks themselves are trusted
    if (!reader.Tag("WAVE")) {
        throw ContentError("not a WAV file (RIFF of another kind)");
    }
    WavFormat format;
    bool haveFormat = false;
    while (reader.Remaining() >= 8) {
        const std::string chunk = reader.ReadTag();
        const std::uint32_t size = reader.U32();
        // Chunks are padded to an even length that their size leaves out, so a 5-byte chunk takes
        // 6. Computed before parsing, so it holds however much of the chunk ReadFormatChunk
        // consumes.
        const std::size_t next = reader.Position() + size + (size & 1U);
        if (chunk == "fmt ") {
            ReadFormatChunk(reader, size, format);
            haveFormat = true;
        } else if (chunk == "data") {
            if (!haveFormat) {
                throw ContentError("the WAV data comes before its format");
            }
            format.dataBytes =
                static_cast<std::uint32_t>(std::min<std::size_t>(size, reader.Remaining()));
            format.dataOffset = static_cast<std::uint32_t>(reader.Position());
            return format;
        }
        // A chunk claiming to reach past the end leaves the reader at the end, which stops the
        // loop.
        reader.Seek(next);
    }
    throw ContentError(haveFormat ? "the WAV file has no data" : "the WAV file has no format");
}

} // namespace engine
