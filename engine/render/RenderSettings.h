#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

namespace engine {

// Linear fog: none up to `start`, full `color` from `end` on, by distance from the camera.
struct FogSettings {
    bool enabled = false;
    Vec3 color{0.55f, 0.6f, 0.65f};
    float start = 0.0f;
    float end = 300.0f;

    // How much fog covers a point at `distance`, 0 (clear) to 1.
    float Density(float distance) const;
};

// The scene-wide look that is not an object: ambient light and fog. Each scene file sets it
// under "settings": {"render": {...}}; the game changes it at run time (lighting presets).
struct RenderSettings {
    Vec3 ambient{0.4f, 0.42f, 0.46f};
    FogSettings fog;

    // {"ambient": [r, g, b], "fog": {"enabled": bool, "mode": "Linear", "color": [r, g, b],
    //  "start": m, "end": m}}; missing keys keep their defaults. Throws ContentError.
    static RenderSettings FromJson(const nlohmann::json& render);
};

} // namespace engine
