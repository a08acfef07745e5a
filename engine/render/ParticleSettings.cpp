#include "engine/render/ParticleSettings.h"

#include <string>

namespace engine {

namespace {

ParticleSettings MuzzleFlash() {
    ParticleSettings s;
    s.rate = 60.0f;
    s.burst = 6;
    s.lifetime = {0.04f, 0.08f};
    s.speed = {1.0f, 3.0f};
    s.spread = 15.0f;
    s.startSize = 0.25f;
    s.endSize = 0.08f;
    s.startColor = {1.0f, 0.95f, 0.7f, 1.0f};
    s.endColor = {1.0f, 0.5f, 0.1f, 0.0f};
    s.blend = BlendMode::Additive;
    return s;
}

ParticleSettings Shells() {
    ParticleSettings s;
    s.rate = 8.0f;
    s.lifetime = {0.5f, 0.7f};
    s.speed = {1.5f, 2.5f};
    s.spread = 20.0f;
    s.startSize = s.endSize = 0.05f;
    s.startColor = {0.85f, 0.65f, 0.25f, 1.0f};
    s.endColor = {0.85f, 0.65f, 0.25f, 0.6f};
    s.gravity = 1.0f;
    return s;
}

ParticleSettings Blood(Vec3 color) {
    ParticleSettings s;
    s.rate = 0.0f;
    s.burst = 20;
    s.lifetime = {0.4f, 0.7f};
    s.speed = {1.5f, 4.0f};
    s.spread = 45.0f;
    s.startSize = 0.12f;
    s.endSize = 0.05f;
    s.startColor = Vec4(color, 1.0f);
    s.endColor = Vec4(color * 0.6f, 0.0f);
    s.gravity = 1.0f;
    return s;
}

ParticleSettings Impact() {
    ParticleSettings s;
    s.rate = 0.0f;
    s.burst = 12;
    s.lifetime = {0.15f, 0.35f};
    s.speed = {2.0f, 5.0f};
    s.spread = 70.0f;
    s.startSize = 0.08f;
    s.endSize = 0.02f;
    s.startColor = {1.0f, 0.85f, 0.5f, 1.0f};
    s.endColor = {0.5f, 0.5f, 0.5f, 0.0f};
    s.gravity = 0.6f;
    s.blend = BlendMode::Additive;
    return s;
}

ParticleSettings Explosion() {
    ParticleSettings s;
    s.rate = 0.0f;
    s.burst = 60;
    s.lifetime = {0.5f, 1.0f};
    s.speed = {3.0f, 8.0f};
    s.spread = 180.0f;
    s.startSize = 0.6f;
    s.endSize = 1.6f;
    s.startColor = {1.0f, 0.8f, 0.3f, 1.0f};
    s.endColor = {0.25f, 0.22f, 0.2f, 0.0f};
    s.gravity = -0.15f;
    s.maxParticles = 120;
    return s;
}

ParticleSettings Smoke() {
    ParticleSettings s;
    s.rate = 12.0f;
    s.lifetime = {1.5f, 2.5f};
    s.speed = {0.3f, 0.8f};
    s.spread = 25.0f;
    s.startSize = 0.3f;
    s.endSize = 1.2f;
    s.startColor = {0.5f, 0.5f, 0.5f, 0.6f};
    s.endColor = {0.6f, 0.6f, 0.6f, 0.0f};
    s.gravity = -0.05f;
    return s;
}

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
        throw ContentError("unknown particle setting \"" + key + "\"");
    }
}

ParticleSettings PresetOrThrow(const nlohmann::json& name) {
    if (!name.is_string()) {
        throw ContentError("a particle preset is named by a string");
    }
    auto preset = ParticleSettings::Preset(name.get<std::string>());
    if (!preset) {
        throw ContentError("unknown particle preset \"" + name.get<std::string>() + "\"");
    }
    return *preset;
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::Preset(std::string_view name) {
    if (name == "MuzzleFlash") {
        return MuzzleFlash();
    }
    if (name == "Shells") {
        return Shells();
    }
    if (name == "Blood") {
        return Blood({0.6f, 0.02f, 0.02f});
    }
    if (name == "ZombieBlood") {
        return Blood({0.25f, 0.55f, 0.1f});
    }
    if (name == "Impact") {
        return Impact();
    }
    if (name == "Explosion") {
        return Explosion();
    }
    if (name == "Smoke") {
        return Smoke();
    }
    return std::nullopt;
}

void FieldCodec<FloatRange>::Read(const nlohmann::json& value, FloatRange& out, LoadContext&) {
    if (value.is_number()) {
        out.min = out.max = ContentFloat(value);
        return;
    }
    detail::ExpectArray(value, 2, 2);
    out = {ContentFloat(value[0]), ContentFloat(value[1])};
    if (out.max < out.min) {
        throw ContentError("a range must be [min, max]");
    }
}

void FieldCodec<ParticleSettings>::Read(const nlohmann::json& value, ParticleSettings& out,
                                        LoadContext& context) {
    if (value.is_string()) {
        out = PresetOrThrow(value);
        return;
    }
    if (!value.is_object()) {
        throw ContentError("particle settings must be a preset name or an object");
    }
    ParticleSettings settings;
    if (const auto preset = value.find("preset"); preset != value.end()) {
        settings = PresetOrThrow(*preset);
    }
    for (const auto& [key, item] : value.items()) {
        if (key != "preset") {
            ReadKey(key, item, settings, context);
        }
    }
    if (settings.rate < 0.0f || settings.burst < 0 || settings.maxParticles < 0) {
        throw ContentError("particle rate, burst and maxParticles cannot be negative");
    }
    out = settings;
}

} // namespace engine
