#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio_testing {

// Builds WAV files byte by byte, so tests can make exactly the oddities real files have.
class WavBytes {
public:
    static std::string U16(std::uint16_t value) {
        return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    }
    static std::string U32(std::uint32_t value) {
        return U16(static_cast<std::uint16_t>(value & 0xFFFF)) +
               U16(static_cast<std::uint16_t>(value >> 16));
    }
    // A chunk with its size and, for an odd size, the pad byte.
    static std::string Chunk(const std::string& tag, const std::string& payload,
                             std::uint32_t claimedSize = 0) {
        const auto size =
            claimedSize != 0 ? claimedSize : static_cast<std::uint32_t>(payload.size());
        return tag + U32(size) + payload + (payload.size() % 2 != 0 ? std::string(1, '\0') : "");
    }
    static std::string Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits) {
        const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
        return Chunk("fmt ", U16(tag) + U16(channels) + U32(rate) + U32(rate * blockAlign) +
                                 U16(blockAlign) + U16(bits));
    }
    static std::string Riff(const std::string& chunks) {
        return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
    }
    // A plain PCM file of silence.
    static std::string Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                           std::uint32_t frameCount) {
        return Riff(Format(1, channels, rate, bits) +
                    Chunk("data", std::string(frameCount * channels * bits / 8, '\0')));
    }
    static std::vector<unsigned char> ToBytes(const std::string& file) {
        return {file.begin(), file.end()};
    }
};

} // namespace audio_testing
