/*
 * Runs the SDL backend itself on SDL's dummy driver and checks that voice ids stay tied to the
 * sounds they were given for. The tests play short and long clips directly on the backend, stop
 * some and ask which voices still play. Nothing steps a clock here: playback runs in real time.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include "WavBytes.h"
#include "engine/audio/AudioClip.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using audio_testing::WavBytes;

class SdlAudioBackendTest : public ::testing::Test {
protected:
    SdlAudioBackendTest() {
        // No sound card here: SDL's dummy driver plays into nothing, in real time.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The driver has to be set before the backend is made. The 0 passed to setenv keeps a
        // value already present in the environment.
        backend = engine::MakeSdlAudioBackend();
    }

    // 44100 samples at 22050 per second are 2 s, long enough not to run out during a test's
    // checks.
    engine::AudioClip tone{"Test/Tone.wav", WavBytes::ToBytes(WavBytes::Pcm(1, 22050, 16, 44100))};
    std::unique_ptr<engine::AudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, PlaysAndStopsVoices) {
    // Asserted first in each test, because a null backend would crash the calls below.
    ASSERT_NE(backend, nullptr);
    const engine::VoiceId voice = backend->Play(tone, 1.0f, false);
    ASSERT_NE(voice, engine::kNoVoice);
    EXPECT_TRUE(backend->IsPlaying(voice));
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST_F(SdlAudioBackendTest, AVoiceWhoseChannelPlaysSomethingElseStaysFinished) {
    ASSERT_NE(backend, nullptr);
    const engine::VoiceId first = backend->Play(tone, 1.0f, false);
    backend->Stop(first);
    // This sound may land on the channel just freed, so the old id must not come to stand for it.
    const engine::VoiceId second = backend->Play(tone, 1.0f, true);
    EXPECT_FALSE(backend->IsPlaying(first));
    backend->Stop(first);
    EXPECT_TRUE(backend->IsPlaying(second)) << "stopping a finished voice leaves the channel be";
}

TEST_F(SdlAudioBackendTest, MoreVoicesThanChannelsGetChannelsOfTheirOwn) {
    ASSERT_NE(backend, nullptr);
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < 70; ++i) {
        // Looping keeps the early voices alive while the later ones start, so all 70 must play at
        // the same time.
        voices.push_back(backend->Play(tone, 0.1f, true));
    }
    for (const engine::VoiceId voice : voices) {
        EXPECT_TRUE(backend->IsPlaying(voice));
    }
}

TEST_F(SdlAudioBackendTest, LongClipsPlayTogetherLikeTheRest) {
    ASSERT_NE(backend, nullptr);
    // 22050 * 12 samples make 12 s of sound, against 2 s for the tone.
    const engine::AudioClip music{"Test/Music.wav",
                                  WavBytes::ToBytes(WavBytes::Pcm(1, 22050, 16, 22050 * 12))};
    const engine::VoiceId first = backend->Play(music, 0.5f, true);
    const engine::VoiceId second = backend->Play(music, 0.5f, true);
    ASSERT_NE(first, engine::kNoVoice);
    ASSERT_NE(second, engine::kNoVoice) << "a second long clip plays alongside";
    EXPECT_NE(first, second);
    backend->SetVolume(first, 0.2f);
    EXPECT_TRUE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));

    backend->Stop(first);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));
    const engine::VoiceId again = backend->Play(music, 0.5f, false);
    EXPECT_TRUE(backend->IsPlaying(again)) << "the same clip plays again";
    EXPECT_FALSE(backend->IsPlaying(first)) << "a stopped voice stays stopped";
}

} // namespace
