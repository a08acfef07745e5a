#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// One playing of a clip. Ids are never reused, so a finished voice stays finished even when
// its channel plays something else.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// Where sounds are played: silently counted in headless runs, or through the sound device.
// Volumes arrive final (0 to 1), the global volume already applied.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // kNoVoice when the clip cannot be played now.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Once per frame, with the frame's scaled time.
    virtual void Advance(float scaledDelta) = 0;
};

} // namespace engine
