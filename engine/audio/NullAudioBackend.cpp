/*
 * Counts voices down instead of sounding them. Play hands out rising ids, Advance takes the
 * frame's scaled time off each voice that does not loop, and being present in voices_ is what
 * counts as playing.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <iterator>

namespace engine {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const VoiceId voice = ++lastVoice_;
    // A clip of no length that does not loop still gets an id, but is finished from the start.
    if (loop || clip.Length() > 0.0f) {
        voices_.emplace(voice, Voice{clip.Length(), loop, volume});
    }
    return voice;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second.volume = volume;
    }
}

void NullAudioBackend::Advance(float scaledDelta) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.loop) {
            voice.remaining -= scaledDelta;
        }
        it = !voice.loop && voice.remaining <= 0.0f ? voices_.erase(it) : std::next(it);
    }
}

std::vector<float> NullAudioBackend::PlayingVolumes() const {
    std::vector<float> volumes;
    // Ids rise with each Play and the map is sorted by id, which gives the starting order.
    for (const auto& [id, voice] : voices_) {
        volumes.push_back(voice.volume);
    }
    return volumes;
}

} // namespace engine
