/*
 * Turns a scene's "render" JSON into ambient light and fog, and works out how much fog covers a
 * point. FromJson walks the keys and hands the fog object to ReadFog; both start from the defaults
 * and overwrite only what the JSON names. Unknown keys and wrong types throw, so a caller gets
 * complete settings or none.
 */
#include "engine/render/RenderSettings.h"

#include "engine/content/ContentError.h"
#include "engine/content/FieldCodec.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// A fourth element is accepted and ignored: [1, 0.5, 0, 1] gives (1, 0.5, 0).
Vec3 ReadColor(const nlohmann::json& value, std::string_view key) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4 || !value[0].is_number() ||
        !value[1].is_number() || !value[2].is_number()) {
        throw ContentError("render \"" + std::string(key) + "\" must be [r, g, b]");
    }
    return {ContentFloat(value[0]), ContentFloat(value[1]), ContentFloat(value[2])};
}

float ReadNumber(const nlohmann::json& value, std::string_view key) {
    if (!value.is_number()) {
        throw ContentError("fog \"" + std::string(key) + "\" must be a number");
    }
    return ContentFloat(value);
}

FogSettings ReadFog(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw ContentError("render \"fog\" must be an object");
    }
    FogSettings fog;
    // Giving a fog object is enough to turn fog on; an "enabled" key inside it still has the last
    // word, wherever it stands.
    fog.enabled = true;
    for (const auto& [key, value] : json.items()) {
        if (key == "enabled") {
            if (!value.is_boolean()) {
                throw ContentError("fog \"enabled\" must be true or false");
            }
            fog.enabled = value.get<bool>();
        } else if (key == "mode") {
            if (value != "Linear") {
                throw ContentError("fog \"mode\" must be \"Linear\"");
            }
        } else if (key == "color") {
            fog.color = ReadColor(value, "fog.color");
        } else if (key == "start") {
            fog.start = ReadNumber(value, key);
        } else if (key == "end") {
            fog.end = ReadNumber(value, key);
        } else {
            throw ContentError("unknown fog key \"" + key + "\"");
        }
    }
    // Checked after the loop because either key may come first or be missing: "start": 400 alone
    // fails against the default end of 300. Equal values pass.
    if (fog.end < fog.start) {
        throw ContentError("fog \"end\" lies before its \"start\"");
    }
    return fog;
}

} // namespace

float FogSettings::Density(float distance) const {
    if (!enabled) {
        return 0.0f;
    }
    // Equal distances would divide by zero below, so the fog becomes a hard step at `end`.
    if (end <= start) {
        return distance >= end ? 1.0f : 0.0f;
    }
    // With start 100 and end 300, a point at 150 gets 50 / 200 = 0.25.
    return std::clamp((distance - start) / (end - start), 0.0f, 1.0f);
}

RenderSettings RenderSettings::FromJson(const nlohmann::json& render) {
    if (!render.is_object()) {
        throw ContentError("\"render\" settings must be an object");
    }
    RenderSettings settings;
    for (const auto& [key, value] : render.items()) {
        if (key == "ambient") {
            settings.ambient = ReadColor(value, key);
        } else if (key == "fog") {
            settings.fog = ReadFog(value);
        } else {
            throw ContentError("unknown render setting \"" + key + "\"");
        }
    }
    return settings;
}

} // namespace engine
