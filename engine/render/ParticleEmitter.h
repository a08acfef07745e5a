#pragma once

#include "engine/core/Random.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;

    float LifeFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

// A CPU particle system drawn as camera-facing quads. Particles live in world space, so a moving
// emitter leaves its trail behind; they advance with scaled time, headless as well as windowed.
class ParticleEmitter final : public Renderer {
public:
    const ParticleSettings& Settings() const { return settings_; }
    void SetSettings(const ParticleSettings& settings) { settings_ = settings; }

    // Emission on or off; switching it on emits the burst on the next step. Particles already
    // out live on either way.
    void SetEmission(bool on);
    bool IsEmitting() const { return emitting_; }
    // Emits `count` particles on the next step, emitting or not.
    void Emit(int count) { pendingBurst_ += count; }
    void Clear() { particles_.clear(); }

    std::span<const Particle> Particles() const { return particles_; }
    float SizeAt(const Particle& particle) const;
    Vec4 ColorAt(const Particle& particle) const;

    // Advances by `dt` seconds; the render system calls it once a frame after LateUpdate.
    void Simulate(float dt, Random& random);

    Bounds WorldBounds() const override;

    static void Register(ComponentRegistry& registry);

private:
    void SetTracked(bool tracked) override;
    void Spawn(int count, Random& random);
    Vec3 RandomDirection(Random& random) const;

    ParticleSettings settings_;
    bool emitting_ = true;
    // The first step of an emitter that starts out emitting fires its burst as well.
    int pendingBurst_ = -1;
    float emissionDebt_ = 0.0f;
    std::vector<Particle> particles_;
};

} // namespace engine
