/*
 * Advances particles and emits new ones on the CPU. Requests to emit only raise a counter;
 * Simulate moves the living particles, drops the expired ones, then turns the waiting burst and
 * the steady rate into a number for Spawn. The share of a particle left over by the rate carries
 * to the next step, which keeps emission independent of the frame rate.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
constexpr float kStandardGravity = 9.81f;
} // namespace

void ParticleEmitter::SetEmission(bool on) {
    if (on && !emitting_) {
        // Before the first step the counter is -1 as a marker, which must not be subtracted from
        // the burst: a burst of 20 stays 20. Switching on while already on adds nothing.
        pendingBurst_ = std::max(pendingBurst_, 0) + settings_.burst;
        emissionDebt_ = 0.0f;
    }
    emitting_ = on;
}

float ParticleEmitter::SizeAt(const Particle& particle) const {
    return glm::mix(settings_.startSize, settings_.endSize, particle.LifeFraction());
}

Vec4 ParticleEmitter::ColorAt(const Particle& particle) const {
    return glm::mix(settings_.startColor, settings_.endColor, particle.LifeFraction());
}

void ParticleEmitter::Simulate(float dt, Random& random) {
    const Vec3 fall{0.0f, -settings_.gravity * kStandardGravity * dt, 0.0f};
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += fall;
        particle.position += particle.velocity * dt;
    }
    // Done before spawning, so expired particles make room for new ones in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    int count = 0;
    // Still negative means this is the first step; an emitter switched off before it gets no
    // burst.
    if (pendingBurst_ < 0) {
        pendingBurst_ = emitting_ ? settings_.burst : 0;
    }
    count += pendingBurst_;
    pendingBurst_ = 0;
    if (emitting_) {
        emissionDebt_ += settings_.rate * dt;
        // At rate 10 and a step of 0.25 seconds the debt is 2.5: two particles come out and 0.5
        // stays. Whole particles cut off by the cap below are dropped, not owed.
        const float whole = std::floor(emissionDebt_);
        emissionDebt_ -= whole;
        // A frame of many seconds (a stall, a debugger) makes no more than fit.
        count += static_cast<int>(std::min(whole, static_cast<float>(settings_.maxParticles)));
    }
    Spawn(count, random);
}

void ParticleEmitter::Spawn(int count, Random& random) {
    // Negative when the settings were lowered below the number alive; the loop then makes none and
    // the surplus ages out.
    const int room = settings_.maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    const Vec3 origin = transform().Position();
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity =
            RandomDirection(random) * random.Range(settings_.speed.min, settings_.speed.max);
        particle.lifetime = random.Range(settings_.lifetime.min, settings_.lifetime.max);
        particles_.push_back(particle);
    }
}

Vec3 ParticleEmitter::RandomDirection(Random& random) const {
    // Uniform over the spherical cap of half angle `spread` around the emitter's +Z.
    const float halfAngle = glm::radians(std::clamp(settings_.spread, 0.0f, 180.0f));
    // Equal steps of the cosine cover equal areas of a sphere, whereas drawing the angle itself
    // would crowd particles around the axis. A spread of 180 gives -1 to 1, the whole sphere.
    const float cosTheta = random.Range(std::cos(halfAngle), 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Range(0.0f, glm::two_pi<float>());
    const Vec3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    return transform().Rotation() * local;
}

Bounds ParticleEmitter::WorldBounds() const {
    Bounds bounds;
    float largest = 0.0f;
    for (const Particle& particle : particles_) {
        bounds.Encapsulate(particle.position);
        largest = std::max(largest, SizeAt(particle));
    }
    // Without particles the box is returned as it started, still empty. Otherwise a largest size
    // of 0.4 widens it by 0.2 on each side.
    if (!bounds.IsEmpty()) {
        bounds.min -= Vec3(largest * 0.5f);
        bounds.max += Vec3(largest * 0.5f);
    }
    return bounds;
}

void ParticleEmitter::Register(ComponentRegistry& registry) {
    auto type = registry.Register<ParticleEmitter>("ParticleEmitter");
    AddFields(type);
    type.Field("effect", &ParticleEmitter::settings_)
        .Property("emitting", &ParticleEmitter::SetEmission)
        .Method("Clear", &ParticleEmitter::Clear);
}

void ParticleEmitter::SetTracked(bool tracked) {
    RenderSystem::Track(*this, tracked);
}

} // namespace engine
