/*
 * Switches a weapon's shells, flash and shot sound on together, and off again with the sound
 * fading. SetFiringEnabled sets `_frameAction`, the member function that Update calls: Idle while
 * firing, FadeOut after firing stops. FadeOut puts Idle back once the volume is zero.
 */
#include "game/stickman/WeaponFiring.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

namespace game {

namespace {
// Volume lost per second while a shot sound fades out.
constexpr float kFadeRate = 2.0f;
} // namespace

void WeaponFiring::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<WeaponFiring>("WeaponFiring")
        .Field("WeaponType", &WeaponFiring::WeaponType)
        .Field("_shells", &WeaponFiring::_shells)
        .Field("_firingEffect", &WeaponFiring::_firingEffect)
        .Field("_audio", &WeaponFiring::_audio)
        .Field("_firingVolume", &WeaponFiring::_firingVolume)
        .Method("SetFiringEnabled", &WeaponFiring::SetFiringEnabled);
}

void WeaponFiring::Start() {
    _frameAction = &WeaponFiring::Idle;
    // Replaces whatever the `_audio` field held with the source on this object.
    _audio = GetComponent<engine::AudioSource>();
    // Must follow the two assignments above: it needs `_audio` to reach the sound branch, and its
    // choice of FadeOut would be overwritten by Idle.
    SetFiringEnabled(false);
}

void WeaponFiring::Update() {
    (this->*_frameAction)();
}

void WeaponFiring::SetFiringEnabled(bool on) {
    if (_shells) {
        _shells->SetEmission(on);
    }
    if (_firingEffect) {
        _firingEffect->SetActive(on);
    }
    if (!_audio) {
        return;
    }
    if (on) {
        _frameAction = &WeaponFiring::Idle;
        // A sound that is still fading is already playing, so it carries on from its place and
        // only the volume jumps back.
        if (!_audio->IsPlaying()) {
            _audio->Play();
        }
        _audio->SetVolume(_firingVolume);
    } else {
        _frameAction = &WeaponFiring::FadeOut;
    }
}

void WeaponFiring::FadeOut() {
    if (!_audio) {
        _frameAction = &WeaponFiring::Idle;
        return;
    }
    // A frame of 0.1 seconds takes 0.75 down to 0.55, and full silence comes after 0.375 seconds.
    // The clamp keeps the last step from going below zero.
    const float volume = std::max(0.0f, _audio->Volume() - kFadeRate * engine().time().DeltaTime());
    _audio->SetVolume(volume);
    if (volume <= 0.0f) {
        _frameAction = &WeaponFiring::Idle;
    }
}

} // namespace game
