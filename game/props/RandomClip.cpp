/*
 * Picks one clip from a list, puts it on the given source and starts it.
 */
#include "game/props/RandomClip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace game {

void PlayRandomClip(engine::Random& random, engine::AudioSource& source,
                    std::span<const engine::AudioClipRef> clips) {
    if (clips.empty()) {
        return;
    }
    // The upper bound is the last index, so three clips ask for Range(0, 2); the early return
    // above keeps it from becoming -1.
    const int pick = random.Range(0, static_cast<int>(clips.size()) - 1);
    source.SetClip(clips[static_cast<std::size_t>(pick)]);
    source.Play();
}

} // namespace game
