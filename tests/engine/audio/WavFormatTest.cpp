#include "engine/audio/WavFormat.h"

#include "WavBytes.h"
#include "engine/content/ContentError.h"

#include <gtest/gtest.h>

namespace {

using audio_testing::WavBytes;

struct WavCase {
    const char* name;
    std::string file;
    float seconds;
    // Empty when the file should be read.
    std::string error;
};

std::string Extensible(std::uint16_t subFormat, std::uint16_t channels, std::uint32_t rate,
                       std::uint16_t bits, std::uint32_t frameCount) {
    const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    const std::string guidTail(14, '\x01');
    const std::string format = WavBytes::U16(0xFFFE) + WavBytes::U16(channels) +
                               WavBytes::U32(rate) + WavBytes::U32(rate * blockAlign) +
                               WavBytes::U16(blockAlign) + WavBytes::U16(bits) + WavBytes::U16(22) +
                               WavBytes::U16(bits) + WavBytes::U32(0) + WavBytes::U16(subFormat) +
                               guidTail;
    return WavBytes::Riff(WavBytes::Chunk("fmt ", format) +
                          WavBytes::Chunk("data", std::string(frameCount * blockAlign, '\0')));
}

std::vector<WavCase> Cases() {
    const std::string fmt16 = WavBytes::Format(1, 1, 22050, 16);
    const std::string halfSecond(22050, '\0');
    return {
        {"Mono16", WavBytes::Pcm(1, 22050, 16, 11025), 0.5f, ""},
        {"Stereo8", WavBytes::Pcm(2, 8000, 8, 4000), 0.5f, ""},
        {"Float32",
         WavBytes::Riff(WavBytes::Format(3, 1, 44100, 32) +
                        WavBytes::Chunk("data", std::string(88200, '\0'))),
         0.5f, ""},
        {"Extensible24", Extensible(1, 2, 48000, 24, 24000), 0.5f, ""},
        {"OddChunkBeforeFormat",
         WavBytes::Riff(WavBytes::Chunk("LIST", "abc") + fmt16 +
                        WavBytes::Chunk("data", halfSecond)),
         0.5f, ""},
        {"DataCutShort", WavBytes::Riff(fmt16 + WavBytes::Chunk("data", halfSecond, 0xFFFFFFFF)),
         0.5f, ""},
        {"NotRiff", "ID3 this is an mp3 file", 0.0f, "not a WAV file (no RIFF header)"},
        {"Compressed",
         WavBytes::Riff(WavBytes::Format(2, 1, 22050, 4) + WavBytes::Chunk("data", "x")), 0.0f,
         "the WAV file is compressed (format 2); only PCM and float samples are read"},
        {"ExtensibleCompressed", Extensible(2, 1, 22050, 16, 10), 0.0f,
         "the WAV file is compressed (format 2); only PCM and float samples are read"},
        {"NoData", WavBytes::Riff(fmt16), 0.0f, "the WAV file has no data"},
        {"DataBeforeFormat", WavBytes::Riff(WavBytes::Chunk("data", "xx") + fmt16), 0.0f,
         "the WAV data comes before its format"},
        {"TruncatedFormat", WavBytes::Riff("fmt " + WavBytes::U32(16) + "abcd"), 0.0f,
         "the WAV file ends early"},
        {"ZeroChannels",
         WavBytes::Riff(WavBytes::Format(1, 0, 22050, 16) + WavBytes::Chunk("data", "")), 0.0f,
         "the WAV format chunk is inconsistent"},
    };
}

class WavFormatTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavFormatTest, ReadsTheLengthOrSaysWhatIsWrong) {
    const WavCase& c = GetParam();
    const auto bytes = WavBytes::ToBytes(c.file);
    if (c.error.empty()) {
        EXPECT_NEAR(engine::ReadWavFormat(bytes).Seconds(), c.seconds, 1e-6f);
        return;
    }
    try {
        engine::ReadWavFormat(bytes);
        ADD_FAILURE() << "read a broken file";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(std::string(error.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WavFormatTest, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
