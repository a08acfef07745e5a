#pragma once

#include "engine/content/EnumNames.h"

#include <array>
#include <string_view>

namespace game {

// What a level's enemy emitter creates: the levels mode's own enemy, or one of the other kinds.
enum class LevelEnemyKind { Enemy = 0, Zombie = 1, Melee = 2, Spider = 3 };

} // namespace game

template <>
struct engine::EnumNames<game::LevelEnemyKind> {
    static constexpr std::array<std::string_view, 4> kNames{"Enemy", "Zombie", "Melee", "Spider"};
};
