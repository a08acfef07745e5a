/*
 * Reads particle settings from JSON, either as the name of a look or as an object. An object
 * starts from defaults or from its preset, is overlaid key by key, and is checked as a whole
 * before it reaches the caller. A preset goes through the particle library, which reads its file
 * with this same codec, so looks can build on looks to any depth that does not loop.
 */
#include "engine/render/ParticleSettings.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <string>

namespace engine {

namespace {

// Writes just the field the key names, so settings the object leaves out keep their default or
// preset value.
void ReadKey(const std::string& key, const nlohmann::json& value, ParticleSettings& s,
             LoadContext& context) {
    if (key == "rate") {
        FieldCodec<float>::Read(value, s.rate, context);
    } else if (key == "burst") {
        FieldCodec<int>::Read(value, s.burst, context);
    } else if (key == "lifetime") {
        FieldCodec<FloatRange>::Read(value, s.lifetime, context);
    } else if (key == "speed") {
        FieldCodec<FloatRange>::Read(value, s.speed, context);
    } else if (key == "spread") {
        FieldCodec<float>::Read(value, s.spread, context);
    } else if (key == "startSize") {
        FieldCodec<float>::Read(value, s.startSize, context);
    } else if (key == "endSize") {
        FieldCodec<float>::Read(value, s.endSize, context);
    } else if (key == "startColor") {
        FieldCodec<Vec4>::Read(value, s.startColor, context);
    } else if (key == "endColor") {
        FieldCodec<Vec4>::Read(value, s.endColor, context);
    } else if (key == "gravity") {
        FieldCodec<float>::Read(value, s.gravity, context);
    } else if (key == "maxParticles") {
        FieldCodec<int>::Read(value, s.maxParticles, context);
    } else if (key == "blend") {
        FieldCodec<BlendMode>::Read(value, s.blend, context);
    } else {
        // A misspelt key stops the load instead of silently leaving the setting as it was.
        throw ContentError("unknown particle setting \"" + key + "\"");
    }
}

// A look of the particle library, by name.
ParticleSettings Preset(const nlohmann::json& name, LoadContext& context) {
    if (!name.is_string()) {
        throw ContentError("a particle look is named by a string");
    }
    auto* render = context.engine.FindSubsystem<RenderSystem>();
    if (render == nullptr) {
        throw ContentError("particle looks by name need the render module installed");
    }
    // Returned as a copy, so laying keys over it cannot change the look shared through the
    // library.
    return render->particles().Load(name.get<std::string>());
}

} // namespace

void FieldCodec<FloatRange>::Read(const nlohmann::json& value, FloatRange& out, LoadContext&) {
    if (value.is_number()) {
        // A single number makes both ends equal: 2 reads as the range from 2 to 2.
        out.min = out.max = ContentFloat(value);
        return;
    }
    detail::ExpectArray(value, 2, 2);
    out = {ContentFloat(value[0]), ContentFloat(value[1])};
    // [3, 1] is refused, while equal ends are allowed.
    if (out.max < out.min) {
        throw ContentError("a range must be [min, max]");
    }
}

void FieldCodec<ParticleSettings>::Read(const nlohmann::json& value, ParticleSettings& out,
                                        LoadContext& context) {
    // The limits below are not repeated for a named look, since its file is an object and passed
    // them when the library read it.
    if (value.is_string()) {
        out = Preset(value, context);
        return;
    }
    if (!value.is_object()) {
        throw ContentError("particle settings must be a preset name or an object");
    }
    ParticleSettings settings;
    // Applied ahead of the loop because the order of keys must not matter. nlohmann::json walks an
    // object in sorted order, so "burst" comes before "preset", and a preset applied in its turn
    // would wipe it out.
    if (const auto preset = value.find("preset"); preset != value.end()) {
        settings = Preset(*preset, context);
    }
    for (const auto& [key, item] : value.items()) {
        if (key != "preset") {
            ReadKey(key, item, settings, context);
        }
    }
    // Tested on the merged result, so values from a preset and from the object meet the same rule.
    if (settings.rate < 0.0f || settings.burst < 0 || settings.maxParticles < 0) {
        throw ContentError("particle rate, burst and maxParticles cannot be negative");
    }
    // Far beyond any look of the game, and small enough that a typing slip cannot make an
    // emitter take gigabytes or overflow its count of particles per frame.
    if (settings.rate > kMaxParticleCount || settings.burst > kMaxParticleCount ||
        settings.maxParticles > kMaxParticleCount) {
        throw ContentError("particle rate, burst and maxParticles are at most " +
                           std::to_string(kMaxParticleCount));
    }
    // Assigned last, so a setting that throws leaves the caller's value untouched.
    out = settings;
}

} // namespace engine
