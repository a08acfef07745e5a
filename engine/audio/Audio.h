#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Subsystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Engine;

// The game's sound: clips loaded once per path, the voices that play them and the global
// volume every voice is scaled by (source volume × global volume).
class Audio final : public Subsystem {
public:
    // A null backend plays silently and keeps time.
    Audio(Engine& engine, std::unique_ptr<AudioBackend> backend);

    // "Sounds/Pistol.wav"; null, with a content error the first time, when the file is missing
    // or no playable WAV.
    AudioClipRef LoadClip(std::string_view path);

    VoiceId Play(const AudioClip& clip, float sourceVolume, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float sourceVolume);

    // 0 to 1; applies at once to everything playing.
    void SetGlobalVolume(float volume);
    float GlobalVolume() const { return globalVolume_; }

    AudioBackend& Backend() { return *backend_; }

    void AfterUpdate(float scaledDelta) override;

private:
    AudioClipRef ReadClip(std::string_view path);

    Engine& engine_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    // Declared after the clips so that it closes before they go.
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<VoiceId, float> sourceVolumes_;
    float globalVolume_ = 1.0f;
};

} // namespace engine
