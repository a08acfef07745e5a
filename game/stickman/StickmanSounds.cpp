/*
 * Makes gun sounds by spawning an object at the stickman's position, and hurt sounds through an
 * audio source of its own, one at a time.
 */
#include "game/stickman/StickmanSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/ObjectFactory.h"

namespace game {

void StickmanSounds::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<StickmanSounds>("StickmanSounds")
        .Field("_getDamageAudioSource", &StickmanSounds::_getDamageAudioSource)
        .Field("_getDamageClips", &StickmanSounds::_getDamageClips)
        .Method("PlayGetDamage", &StickmanSounds::PlayGetDamage);
}

void StickmanSounds::PlaySound(WeaponType weapon) {
    switch (weapon) {
    case WeaponType::Pistol1:
    case WeaponType::Pistol2:
        ObjectFactory::Spawn(ObjectFactory::kPistolSoundPath, transform().Position());
        break;
    case WeaponType::Shotgun:
        ObjectFactory::Spawn(ObjectFactory::kShotgunSoundPath, transform().Position());
        break;
    default:
        // Automatic weapons sound through their WeaponFiring.
        break;
    }
}

void StickmanSounds::PlayGetDamage() {
    // A hit during a playing clip is dropped, not queued. The check for an empty list must come
    // before the draw, because `last` would be -1.
    if (!_getDamageAudioSource || _getDamageAudioSource->IsPlaying() || _getDamageClips.empty()) {
        return;
    }
    // Four clips make `last` 3, the highest valid index.
    const int last = static_cast<int>(_getDamageClips.size()) - 1;
    const auto& clip = _getDamageClips[static_cast<std::size_t>(engine().random().Range(0, last))];
    // An empty entry makes this hit silent; no other clip is tried.
    if (clip) {
        _getDamageAudioSource->PlayOneShot(clip);
    }
}

} // namespace game
