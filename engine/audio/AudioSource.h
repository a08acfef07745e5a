#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Audio;

// Plays sounds at an object. Content fields: "clip" (a sound path), "volume" (0 to 1, default
// 1), "loop", "playOnAwake" (plays the clip whenever the source becomes active and enabled;
// true unless set) and "group" ("Effects" unless set, or "Music": which of the player's volumes
// it follows). Disabling or destroying the source stops what it plays.
class AudioSource final : public Component {
public:
    const AudioClipRef& Clip() const { return clip_; }
    // Takes effect on the next Play.
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Clamped to 0 to 1; changes what is playing at once, one-shots included.
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    // Takes effect on the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    SoundGroup Group() const { return group_; }
    // Takes effect on the next Play.
    void SetGroup(SoundGroup group) { group_ = group; }

    // Plays the clip from its start, cutting off the playing one. Nothing happens without a
    // clip or while the source is inactive or disabled.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // True while the clip or any one-shot is still sounding.
    bool IsPlaying() const;
    // Plays a clip once over whatever the source plays, at `volumeScale` of its volume.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    Audio& audio() const;
    void ForgetFinishedOneShots();

    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    SoundGroup group_ = SoundGroup::Effects;
    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
};

// A sound by asset path ("Sounds/Pistol.wav"); a missing or unreadable file is a content error
// and leaves the field empty.
template <>
struct FieldCodec<AudioClipRef> {
    static void Read(const nlohmann::json& value, AudioClipRef& out, LoadContext& context);
};

} // namespace engine
