#pragma once

#include "engine/content/EnumNames.h"

#include <array>
#include <string_view>

namespace game {

// Which impact effect a hit on an enemy spawns; None gives a bullet impact or nothing.
enum class BloodType { None = 0, RedBlood = 1, ZombieBlood = 2 };

} // namespace game

template <>
struct engine::EnumNames<game::BloodType> {
    static constexpr std::array<std::string_view, 3> kNames{"None", "RedBlood", "ZombieBlood"};
};
