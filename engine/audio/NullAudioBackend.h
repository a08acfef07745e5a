#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <vector>

namespace engine {

// Plays nothing but keeps time: a voice lasts its clip's length of scaled frame time, like the
// game's other timers, so sounds of a paused game never end. Loops last until stopped.
class NullAudioBackend final : public AudioBackend {
public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    void Advance(float scaledDelta) override;

    // The volumes the playing voices would be heard at, in the order they started.
    std::vector<float> PlayingVolumes() const;

private:
    struct Voice {
        float remaining;
        bool loop;
        float volume;
    };

    std::map<VoiceId, Voice> voices_;
    VoiceId lastVoice_ = kNoVoice;
};

} // namespace engine
