#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// A value drawn uniformly between two ends for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// The most particles an emitter keeps, makes per second or makes in one burst.
inline constexpr int kMaxParticleCount = 100000;

// How an emitter makes and moves its particles. Particles leave the emitter's position inside
// a cone of `spread` degrees around its +Z, then fall by `gravity` times standard gravity while
// their size and colour run from start to end over their life.
struct ParticleSettings {
    float rate = 10.0f; // particles per second while emitting
    int burst = 0;      // particles at once whenever emission switches on
    FloatRange lifetime{0.5f, 1.0f};
    FloatRange speed{1.0f, 2.0f};
    float spread = 30.0f; // cone angle in degrees; 180 is every direction
    float startSize = 0.2f;
    float endSize = 0.1f;
    Vec4 startColor{1.0f};
    Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 0.0f;
    int maxParticles = 200;
    BlendMode blend = BlendMode::Transparent;
};

template <>
struct FieldCodec<FloatRange> {
    // A number, or [min, max].
    static void Read(const nlohmann::json& value, FloatRange& out, LoadContext& context);
};

// The name of a look of the particle library (Particles/<name>.json), or an object of settings
// laid over defaults or over the look its "preset" key names: {"preset": "Blood", "burst": 40}.
template <>
struct FieldCodec<ParticleSettings> {
    static void Read(const nlohmann::json& value, ParticleSettings& out, LoadContext& context);
};

} // namespace engine
