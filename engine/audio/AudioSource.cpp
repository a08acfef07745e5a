/*
 * Plays a main clip and one-shots laid over it through the shared Audio subsystem, holding only
 * their voice ids. Each Play replaces voice_, while one-shots gather in oneShots_ until a later
 * one-shot or Stop clears them out. Enabling may start the clip, and disabling stops everything.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ == kNoVoice && oneShots_.empty()) {
        return;
    }
    // voice_ may be kNoVoice or long finished here; Audio ignores ids it has no record of.
    audio().SetVolume(voice_, volume_);
    for (const OneShot& oneShot : oneShots_) {
        audio().SetVolume(oneShot.voice, volume_ * oneShot.volumeScale);
    }
}

void AudioSource::Play() {
    if (clip_ == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // Cuts off only the previous main voice; one-shots sound on. If the new one is refused, voice_
    // ends up as kNoVoice.
    audio().Stop(voice_);
    voice_ = audio().Play(*clip_, volume_, loop_, group_);
}

void AudioSource::Stop() {
    audio().Stop(voice_);
    voice_ = kNoVoice;
    for (const OneShot& oneShot : oneShots_) {
        audio().Stop(oneShot.voice);
    }
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return audio().IsPlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const OneShot& oneShot) { return audio().IsPlaying(oneShot.voice); });
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (clip == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // Pruning before each addition keeps the list from growing on a source that fires often and is
    // never stopped.
    ForgetFinishedOneShots();
    volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    const VoiceId voice = audio().Play(*clip, volume_ * volumeScale, false, group_);
    if (voice != kNoVoice) {
        // Stores the scale, not the product: a shot at scale 0.4 on a source of volume 0.5 starts
        // at 0.2, and SetVolume(1) can then raise it to 0.4.
        oneShots_.push_back({voice, volumeScale});
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

Audio& AudioSource::audio() const {
    return engine().GetSubsystem<Audio>();
}

void AudioSource::ForgetFinishedOneShots() {
    std::erase_if(oneShots_,
                  [this](const OneShot& oneShot) { return !audio().IsPlaying(oneShot.voice); });
}

void FieldCodec<AudioClipRef>::Read(const nlohmann::json& value, AudioClipRef& out,
                                    LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        throw ContentError("expected the path of a sound");
    }
    // A bad path gives null after LoadClip's report, whereas a value of the wrong type throws
    // above.
    out = context.engine.GetSubsystem<Audio>().LoadClip(value.get<std::string>());
}

} // namespace engine
