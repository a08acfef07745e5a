#pragma once

#include "engine/content/EnumNames.h"

#include <array>
#include <string_view>

namespace game {

// Food pickups; the name completes the pickup's resource path ("Game/FoodPickups/PickupPizza").
enum class FoodType { Burger = 0, Pizza = 1 };

} // namespace game

template <>
struct engine::EnumNames<game::FoodType> {
    static constexpr std::array<std::string_view, 2> kNames{"Burger", "Pizza"};
};
