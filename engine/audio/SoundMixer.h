#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip;

// A clip's samples as the mixer reads them: one channel of 16 bits.
struct MixSound {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;
};
using MixSoundRef = std::shared_ptr<const MixSound>;

// The clip's samples, its channels averaged into one: the game places no sound left or right.
MixSoundRef DecodeMono(const AudioClip& clip);

// Adds the playing voices into one channel of float samples at a fixed rate, each at its own
// volume, stepping through sounds of other rates by linear interpolation. Keeps no lock: the
// device holds its own around every call.
class SoundMixer {
public:
    static constexpr std::size_t kMostVoices = 256;

    explicit SoundMixer(int outputRate)
        : outputRate_(outputRate) {}

    // kNoVoice when kMostVoices already play or the sound is empty.
    VoiceId Play(MixSoundRef sound, float volume, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);

    // Overwrites `out` with the next samples; a voice that reaches its end stops.
    void Mix(std::span<float> out);

private:
    struct Voice {
        VoiceId id = kNoVoice;
        MixSoundRef sound;
        double position = 0.0;
        double step = 1.0;
        float volume = 1.0f;
        bool loop = false;
    };

    // False once the voice has played to its end.
    static bool AddVoice(Voice& voice, std::span<float> out);
    Voice* Find(VoiceId voice);

    int outputRate_;
    std::vector<Voice> voices_;
    VoiceId lastVoice_ = kNoVoice;
};

} // namespace engine
