#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Subsystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Engine;

// Which of the player's volume controls a sound answers to besides the master volume.
enum class SoundGroup { Effects, Music };

template <>
struct EnumNames<SoundGroup> {
    static constexpr std::array<std::string_view, 2> kNames{"Effects", "Music"};
};

// The game's sound: clips loaded once per path, the voices that play them and the volumes every
// voice is scaled by: source × global (the game's own mix) × master × its group's (the player's).
class Audio final : public Subsystem {
public:
    // A null backend plays silently and keeps time.
    Audio(Engine& engine, std::unique_ptr<AudioBackend> backend);

    // "Sounds/Pistol.wav"; null, with a content error the first time, when the file is missing
    // or no playable WAV.
    AudioClipRef LoadClip(std::string_view path);

    VoiceId Play(const AudioClip& clip, float sourceVolume, bool loop,
                 SoundGroup group = SoundGroup::Effects);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float sourceVolume);

    // 0 to 1; applies at once to everything playing.
    void SetGlobalVolume(float volume);
    float GlobalVolume() const { return globalVolume_; }
    // The player's volumes, 0 to 1; they apply at once to everything playing.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }
    void SetGroupVolume(SoundGroup group, float volume);
    float GroupVolume(SoundGroup group) const;

    AudioBackend& Backend() { return *backend_; }

    void AfterUpdate(float scaledDelta) override;

private:
    struct Voice {
        float sourceVolume;
        SoundGroup group;
    };

    AudioClipRef ReadClip(std::string_view path);
    float FinalVolume(const Voice& voice) const;
    void ApplyVolumes();

    Engine& engine_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    // Declared after the clips so that it closes before they go.
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<VoiceId, Voice> voices_;
    float globalVolume_ = 1.0f;
    float masterVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace engine
