/*
 * Checks its content at start, then hands the clips, the source and the engine's random generator
 * to PlayRandomClip once.
 */
#include "game/props/PlayRandomSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/props/RandomClip.h"

namespace game {

void PlayRandomSound::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<PlayRandomSound>("PlayRandomSound")
        .Field("_clips", &PlayRandomSound::_clips)
        .Field("_audioSource", &PlayRandomSound::_audioSource);
}

void PlayRandomSound::Start() {
    // Both are required: the source is dereferenced below and a pick needs at least one clip.
    // Otherwise the error names the object and no sound is played.
    if (_clips.empty() || !_audioSource) {
        engine().ReportContentError("PlayRandomSound on \"" + gameObject().Name() +
                                    "\" needs clips and a sound source");
        return;
    }
    PlayRandomClip(engine().random(), *_audioSource, _clips);
}

} // namespace game
