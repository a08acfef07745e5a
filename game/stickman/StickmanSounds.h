#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/model/WeaponType.h"

#include <vector>

namespace engine {
class AudioSource;
class ComponentRegistry;
} // namespace engine

namespace game {

// A stickman's hurt sounds and the single-shot sounds of pistols and the shotgun (automatic
// weapons sound through their WeaponFiring instead).
class StickmanSounds final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Spawns a one-shot gun sound at the stickman for pistols and the shotgun.
    void PlaySound(WeaponType weapon);
    // One random hurt clip, never overlapping the one still playing.
    void PlayGetDamage();

private:
    engine::Handle<engine::AudioSource> _getDamageAudioSource;
    std::vector<engine::AudioClipRef> _getDamageClips;
};

} // namespace game
