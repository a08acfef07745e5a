#include "engine/audio/sdl/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstMixChannels = 32;
constexpr int kMostMixChannels = 256;

// Clips this long stream as the mixer's music, decoded as they play, instead of being decoded
// whole into a chunk before they start: a background track would otherwise hold the first
// frame back and take several times its file's size.
constexpr float kStreamedFrom = 10.0f;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Mixer channels play the voices; each channel remembers which voice it was last given, so a
// voice whose channel has moved on to another sound reads as finished.
class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend()
        : channelVoices_(static_cast<std::size_t>(kFirstMixChannels), kNoVoice) {
        Mix_AllocateChannels(kFirstMixChannels);
    }
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    ~SdlAudioBackend() override {
        // Channels must let go of their chunks before the chunks are freed.
        Mix_HaltChannel(-1);
        chunks_.clear();
        StopMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
        // One stream at a time: a second long clip meanwhile plays as a chunk.
        if (clip.Length() >= kStreamedFrom && musicVoice_ == kNoVoice) {
            if (const VoiceId voice = PlayMusic(clip, volume, loop); voice != kNoVoice) {
                return voice;
            }
        }
        Mix_Chunk* chunk = ChunkFor(clip);
        const int channel = chunk != nullptr ? FreeChannel() : -1;
        if (channel < 0) {
            return kNoVoice;
        }
        // Set before starting so the first samples are not heard at the last voice's volume.
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            return kNoVoice;
        }
        const VoiceId voice = ++lastVoice_;
        channelVoices_[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    void Stop(VoiceId voice) override {
        if (voice != kNoVoice && voice == musicVoice_) {
            StopMusic();
        } else if (const auto channel = ChannelOf(voice)) {
            Mix_HaltChannel(*channel);
            channelVoices_[static_cast<std::size_t>(*channel)] = kNoVoice;
        }
    }

    bool IsPlaying(VoiceId voice) const override {
        if (voice != kNoVoice && voice == musicVoice_) {
            return Mix_PlayingMusic() != 0;
        }
        const auto channel = ChannelOf(voice);
        return channel && Mix_Playing(*channel) != 0;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (voice != kNoVoice && voice == musicVoice_) {
            Mix_VolumeMusic(MixVolume(volume));
        } else if (const auto channel = ChannelOf(voice)) {
            Mix_Volume(*channel, MixVolume(volume));
        }
    }

    // The device keeps its own time.
    void Advance(float) override {}

private:
    VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop) {
        // The mixer reads the stream while it plays; it keeps a copy of its own.
        musicBytes_.assign(clip.Bytes().begin(), clip.Bytes().end());
        SDL_RWops* stream =
            SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
        music_.reset(Mix_LoadMUS_RW(stream, 1));
        Mix_VolumeMusic(MixVolume(volume));
        if (music_ == nullptr || Mix_PlayMusic(music_.get(), loop ? -1 : 1) < 0) {
            StopMusic();
            return kNoVoice;
        }
        musicVoice_ = ++lastVoice_;
        return musicVoice_;
    }

    void StopMusic() {
        Mix_HaltMusic();
        music_.reset();
        musicBytes_.clear();
        musicVoice_ = kNoVoice;
    }

    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        auto found = chunks_.find(clip.Path());
        if (found == chunks_.end()) {
            const auto bytes = clip.Bytes();
            SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            // A clip the mixer cannot decode stays silent rather than being retried each time.
            found = chunks_.emplace(clip.Path(), ChunkPtr(Mix_LoadWAV_RW(stream, 1))).first;
        }
        return found->second.get();
    }

    int FreeChannel() {
        int channel = Mix_GroupAvailable(-1);
        const auto count = static_cast<int>(channelVoices_.size());
        if (channel < 0 && count < kMostMixChannels) {
            Mix_AllocateChannels(count * 2);
            channelVoices_.resize(static_cast<std::size_t>(count) * 2, kNoVoice);
            channel = Mix_GroupAvailable(-1);
        }
        return channel;
    }

    std::optional<int> ChannelOf(VoiceId voice) const {
        if (voice == kNoVoice) {
            return std::nullopt;
        }
        const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
        if (found == channelVoices_.end()) {
            return std::nullopt;
        }
        return static_cast<int>(found - channelVoices_.begin());
    }

    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    std::vector<VoiceId> channelVoices_;
    VoiceId lastVoice_ = kNoVoice;
    MusicPtr music_;
    std::vector<unsigned char> musicBytes_;
    VoiceId musicVoice_ = kNoVoice;
};

} // namespace

std::unique_ptr<AudioBackend> MakeSdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioBackend>();
}

} // namespace engine
