#pragma once

#include "engine/audio/AudioClip.h"

#include <span>

namespace engine {
class AudioSource;
class Random;
} // namespace engine

namespace game {

// Plays one of `clips`, drawn uniformly, on `source`; nothing when there are none.
void PlayRandomClip(engine::Random& random, engine::AudioSource& source,
                    std::span<const engine::AudioClipRef> clips);

} // namespace game
