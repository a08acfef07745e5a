/*
 * Keeps the game's sound state in front of a replaceable backend. Clips are cached by path, and
 * each voice is recorded with its own volume and group, so its final volume can be computed again
 * later. Changing the global, master or a group volume resends the product for every voice on
 * record. AfterUpdate advances the backend first and then drops the voices that have ended.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/ContentError.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {

float ClampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

// A null backend is replaced here, so the other methods use backend_ without checking it.
Audio::Audio(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine)
    , backend_(backend != nullptr ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioClipRef Audio::LoadClip(std::string_view path) {
    if (const auto found = clips_.find(path); found != clips_.end()) {
        return found->second;
    }
    AudioClipRef clip = ReadClip(path);
    // A null result is cached as well, so a bad path is read and reported once, and later calls
    // return null quietly.
    clips_.emplace(std::string(path), clip);
    return clip;
}

AudioClipRef Audio::ReadClip(std::string_view path) {
    auto bytes = engine_.GetSubsystem<engine::AssetFiles>().ReadBytes(path);
    if (!bytes) {
        engine_.ReportContentError("no sound \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The AudioClip constructor throws on bytes it cannot use; catching that here gives a bad file
    // the same outcome as a missing one, a report and null.
    try {
        return std::make_shared<const AudioClip>(std::string(path), std::move(*bytes));
    } catch (const ContentError& error) {
        engine_.ReportContentError(std::string(path) + ": " + error.what());
        return nullptr;
    }
}

VoiceId Audio::Play(const AudioClip& clip, float sourceVolume, bool loop, SoundGroup group) {
    const Voice played{ClampVolume(sourceVolume), group};
    const VoiceId voice = backend_->Play(clip, FinalVolume(played), loop);
    // A refused sound leaves no record, so kNoVoice never becomes a key in voices_.
    if (voice != kNoVoice) {
        voices_[voice] = played;
    }
    return voice;
}

void Audio::Stop(VoiceId voice) {
    // AudioSource passes kNoVoice here before its first voice, so a backend's Stop has to accept
    // ids it does not know.
    backend_->Stop(voice);
    voices_.erase(voice);
}

bool Audio::IsPlaying(VoiceId voice) const {
    return voice != kNoVoice && backend_->IsPlaying(voice);
}

void Audio::SetVolume(VoiceId voice, float sourceVolume) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        // The clamped source volume is stored, not the product, so that ApplyVolumes can later
        // combine it with changed controls.
        found->second.sourceVolume = ClampVolume(sourceVolume);
        backend_->SetVolume(voice, FinalVolume(found->second));
    }
}

void Audio::SetGlobalVolume(float volume) {
    globalVolume_ = ClampVolume(volume);
    ApplyVolumes();
}

void Audio::SetMasterVolume(float volume) {
    masterVolume_ = ClampVolume(volume);
    ApplyVolumes();
}

void Audio::SetGroupVolume(SoundGroup group, float volume) {
    (group == SoundGroup::Music ? musicVolume_ : effectsVolume_) = ClampVolume(volume);
    ApplyVolumes();
}

float Audio::GroupVolume(SoundGroup group) const {
    return group == SoundGroup::Music ? musicVolume_ : effectsVolume_;
}

// Source 0.5, global 1, master 0.8 and group 0.5 reach the backend as 0.2.
float Audio::FinalVolume(const Voice& voice) const {
    return voice.sourceVolume * globalVolume_ * masterVolume_ * GroupVolume(voice.group);
}

void Audio::ApplyVolumes() {
    for (const auto& [voice, played] : voices_) {
        backend_->SetVolume(voice, FinalVolume(played));
    }
}

void Audio::AfterUpdate(float scaledDelta) {
    backend_->Advance(scaledDelta);
    // Runs after Advance so that voices ending in this frame are forgotten in the same frame.
    std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
}

} // namespace engine
