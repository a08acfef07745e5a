#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/model/WeaponType.h"

namespace engine {
class AudioSource;
class ComponentRegistry;
class ParticleEmitter;
} // namespace engine

namespace game {

// The firing effect of one weapon model: muzzle flash, ejected shells and a looping shot sound
// that fades out when firing stops (it is never stopped, only turned down, so a quick re-press
// resumes it without a restart).
class WeaponFiring final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The weapon this effect belongs to.
    game::WeaponType WeaponType = game::WeaponType::None;

    void SetFiringEnabled(bool on);
    bool IsFading() const { return _frameAction == &WeaponFiring::FadeOut; }

    void Start() override;
    void Update() override;

private:
    using FrameAction = void (WeaponFiring::*)();

    void Idle() {}
    void FadeOut();

    engine::Handle<engine::ParticleEmitter> _shells;
    engine::Handle<engine::GameObject> _firingEffect;
    engine::Handle<engine::AudioSource> _audio;
    float _firingVolume = 0.75f;
    FrameAction _frameAction = &WeaponFiring::Idle;
};

} // namespace game
