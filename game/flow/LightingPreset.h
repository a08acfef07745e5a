#pragma once

#include "engine/content/EnumNames.h"

#include <array>
#include <string_view>

namespace game {

// How far a level lets the player see: the whole level, or fog from far or middle distance.
enum class LightingPreset { Default = 0, FogFar = 1, FogMedium = 2 };

} // namespace game

template <>
struct engine::EnumNames<game::LightingPreset> {
    static constexpr std::array<std::string_view, 3> kNames{"Default", "FogFar", "FogMedium"};
};
