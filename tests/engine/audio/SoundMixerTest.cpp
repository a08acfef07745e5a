/*
 * Tests the mixer on plain sample buffers, without a device or a clock, and the decoder that turns
 * WAV clips into its mono sounds. Sounds of one constant value make the output predictable: each
 * mixed sample is the sum of value times volume over the playing voices. Time passes only when Mix
 * is called, by as many samples as the buffer holds, so the size of each block decides where a
 * voice stands.
 */
#include "engine/audio/SoundMixer.h"

#include "WavBytes.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using audio_testing::WavBytes;
using engine::MixSound;
using engine::SoundMixer;

// A sound of `count` samples, all at `value` (of 32767).
engine::MixSoundRef Flat(std::size_t count, std::int16_t value, int rate) {
    // A value of 16384 comes out of the mixer as about 0.5, and 32767 as about 1.
    return std::make_shared<MixSound>(MixSound{std::vector<std::int16_t>(count, value), rate});
}

std::vector<float> Mixed(SoundMixer& mixer, std::size_t count) {
    // Filled with 99 so that a sample Mix fails to write shows up, even where silence is expected.
    std::vector<float> out(count, 99.0f);
    mixer.Mix(out);
    return out;
}

TEST(SoundMixerTest, AVoicePlaysItsLengthAtTheMixRateAndThenStops) {
    SoundMixer mixer(22050);
    // 100 samples at half the mix rate last 200 mixed samples.
    const engine::VoiceId voice = mixer.Play(Flat(100, 16384, 11025), 1.0f, false);
    ASSERT_NE(voice, engine::kNoVoice);
    const auto first = Mixed(mixer, 150);
    EXPECT_NEAR(first[0], 0.5f, 0.001f);
    EXPECT_NEAR(first[149], 0.5f, 0.001f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // This block starts at mixed sample 150, so the voice's 200 end at index 50: 40 still sounds
    // and 60 is silent.
    const auto rest = Mixed(mixer, 100);
    EXPECT_NEAR(rest[40], 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(rest[60], 0.0f) << "silence after the end";
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(SoundMixerTest, LoopingVoicesWrapAndVolumesScaleAddAndClip) {
    SoundMixer mixer(22050);
    const engine::VoiceId loop = mixer.Play(Flat(10, 16384, 22050), 0.5f, true);
    // 1000 samples are 100 laps of the 10-sample loop, and 0.5 * 0.5 gives 0.25.
    EXPECT_NEAR(Mixed(mixer, 1000)[999], 0.25f, 0.001f);
    EXPECT_TRUE(mixer.IsPlaying(loop));

    const engine::VoiceId loud = mixer.Play(Flat(1000, 32767, 22050), 1.0f, false);
    // 0.25 from the loop and 1 from the loud voice add up to 1.25, which is cut to 1.
    EXPECT_FLOAT_EQ(Mixed(mixer, 10)[5], 1.0f) << "the sum is clipped";
    // Now 0.25 + 0.25 gives 0.5. The loud sound's 1000 samples outlast these short blocks.
    mixer.SetVolume(loud, 0.25f);
    EXPECT_NEAR(Mixed(mixer, 10)[5], 0.5f, 0.001f);

    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));
    EXPECT_NEAR(Mixed(mixer, 10)[5], 0.25f, 0.001f);
    EXPECT_NE(mixer.Play(Flat(10, 1, 22050), 1.0f, false), loop) << "ids are not reused";
}

TEST(SoundMixerTest, RefusesVoicesBeyondItsMostAndEmptySounds) {
    SoundMixer mixer(22050);
    for (std::size_t i = 0; i < SoundMixer::kMostVoices; ++i) {
        ASSERT_NE(mixer.Play(Flat(10, 1, 22050), 1.0f, true), engine::kNoVoice);
    }
    EXPECT_EQ(mixer.Play(Flat(10, 1, 22050), 1.0f, true), engine::kNoVoice);
    // A new mixer has free voices, so the refusal can only come from the sound being empty.
    SoundMixer fresh(22050);
    EXPECT_EQ(fresh.Play(Flat(0, 0, 22050), 1.0f, false), engine::kNoVoice);
}

// One WAV sample format: tag 1 is integer PCM and tag 3 is floating point, as the WAV format
// defines them.
struct DecodeCase {
    const char* name;
    std::uint16_t tag;
    std::uint16_t channels;
    std::uint16_t bits;
    std::string frame; // one frame of sample bytes
    float expected;    // its mono value
};

class DecodeMonoCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeMonoCases, ReadsEachFormatIntoOneChannel) {
    const DecodeCase& c = GetParam();
    std::string data;
    // Three frames must decode to three mono samples, however many channels or bytes a frame has.
    for (int i = 0; i < 3; ++i) {
        data += c.frame;
    }
    // The "LIST" chunk stands before "data", so the decoder has to skip chunks it does not need.
    const engine::AudioClip clip{
        "Test/Case.wav", WavBytes::ToBytes(WavBytes::Riff(
                             WavBytes::Format(c.tag, c.channels, 8000, c.bits) +
                             WavBytes::Chunk("LIST", "skip") + WavBytes::Chunk("data", data)))};
    const engine::MixSoundRef sound = engine::DecodeMono(clip);
    ASSERT_EQ(sound->samples.size(), 3u);
    EXPECT_EQ(sound->sampleRate, 8000);
    // Looks at the last frame, where a wrong frame size would show.
    EXPECT_NEAR(sound->samples[2] / 32767.0f, c.expected, 0.002f);
}

// 0x4000 is 16384 of 32768, or 0.5, and averaged with a silent channel 0.25. Eight-bit samples are
// unsigned around 128, so 0x40 is (64 - 128) / 128 = -0.5. The other formats are little-endian:
// 0xC00000 is -0.5 in 24 bits. The strings with zero bytes need their explicit lengths, or they
// would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeMonoCases,
    ::testing::Values(DecodeCase{"Mono16", 1, 1, 16, WavBytes::U16(0x4000), 0.5f},
                      DecodeCase{"StereoAveraged", 1, 2, 16,
                                 WavBytes::U16(0x4000) + WavBytes::U16(0), 0.25f},
                      DecodeCase{"Unsigned8", 1, 1, 8, std::string(1, '\x40'), -0.5f},
                      DecodeCase{"Signed24", 1, 1, 24, std::string("\x00\x00\xC0", 3), -0.5f},
                      DecodeCase{"Float32", 3, 1, 32, std::string("\x00\x00\x40\x3F", 4), 0.75f}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
