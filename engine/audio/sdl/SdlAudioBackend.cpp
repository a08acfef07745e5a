#include "engine/audio/sdl/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundMixer.h"

#include <SDL.h>
#include <map>
#include <span>
#include <string>

namespace engine {
namespace {

// The rate of the game's own sounds, so they play without resampling; SDL converts the one
// mixed channel to whatever the device wants.
constexpr int kMixRate = 22050;
constexpr Uint16 kBufferFrames = 512;

// A mixer of our own on SDL's device: SDL_mixer decoded every effect into a chunk four times
// its file's size and, with the decoders it loads for formats the game never plays, held
// several megabytes more than the sounds themselves.
class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() = default;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    ~SdlAudioBackend() override {
        // Closing waits for the callback, which reads the mixer.
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False when no device opens. No changes allowed: SDL converts the mix to the device's
    // own format.
    bool Open() {
        SDL_AudioSpec wanted{};
        wanted.freq = kMixRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = kBufferFrames;
        wanted.callback = &SdlAudioBackend::Fill;
        wanted.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) {
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
        MixSoundRef sound = SoundFor(clip);
        const DeviceLock lock(device_);
        return mixer_.Play(std::move(sound), volume, loop);
    }

    void Stop(VoiceId voice) override {
        const DeviceLock lock(device_);
        mixer_.Stop(voice);
    }

    bool IsPlaying(VoiceId voice) const override {
        const DeviceLock lock(device_);
        return mixer_.IsPlaying(voice);
    }

    void SetVolume(VoiceId voice, float volume) override {
        const DeviceLock lock(device_);
        mixer_.SetVolume(voice, volume);
    }

    // The device keeps its own time.
    void Advance(float) override {}

private:
    class DeviceLock {
    public:
        explicit DeviceLock(SDL_AudioDeviceID device)
            : device_(device) {
            SDL_LockAudioDevice(device_);
        }
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;
        ~DeviceLock() { SDL_UnlockAudioDevice(device_); }

    private:
        SDL_AudioDeviceID device_;
    };

    static void Fill(void* self, Uint8* stream, int length) {
        auto* samples = reinterpret_cast<float*>(stream);
        static_cast<SdlAudioBackend*>(self)->mixer_.Mix(
            std::span(samples, static_cast<std::size_t>(length) / sizeof(float)));
    }

    // Decoded once a clip; voices share the samples, so they outlive a clip dropped mid-play.
    MixSoundRef SoundFor(const AudioClip& clip) {
        auto found = sounds_.find(clip.Path());
        if (found == sounds_.end()) {
            found = sounds_.emplace(clip.Path(), DecodeMono(clip)).first;
        }
        return found->second;
    }

    SDL_AudioDeviceID device_ = 0;
    SoundMixer mixer_{kMixRate};
    std::map<std::string, MixSoundRef, std::less<>> sounds_;
};

} // namespace

std::unique_ptr<AudioBackend> MakeSdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    auto backend = std::make_unique<SdlAudioBackend>();
    if (!backend->Open()) {
        return nullptr;
    }
    return backend;
}

} // namespace engine
