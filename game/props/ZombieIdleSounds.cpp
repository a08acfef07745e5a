/*
 * Polls an audio source on each update and starts a random clip through PlayRandomClip when it is
 * idle.
 */
#include "game/props/ZombieIdleSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/props/RandomClip.h"

namespace game {

void ZombieIdleSounds::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ZombieIdleSounds>("ZombieIdleSounds")
        .Field("_audioSource", &ZombieIdleSounds::_audioSource)
        .Field("_clips", &ZombieIdleSounds::_clips);
}

void ZombieIdleSounds::Update() {
    // Tested before the source is dereferenced below. Disabling the component after the report
    // keeps the same error from being repeated on each frame.
    if (_clips.empty() || !_audioSource) {
        engine().ReportContentError("ZombieIdleSounds on \"" + gameObject().Name() +
                                    "\" needs clips and a sound source");
        SetEnabled(false);
        return;
    }
    // Waiting for silence lets a clip finish before the next is drawn; the same clip may come up
    // twice running.
    if (!_audioSource->IsPlaying()) {
        PlayRandomClip(engine().random(), *_audioSource, _clips);
    }
}

} // namespace game
