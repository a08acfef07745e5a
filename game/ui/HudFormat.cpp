/*
 * Formats seconds as HUD text in a 32-character stack buffer, whose size snprintf respects.
 */
#include "game/ui/HudFormat.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace game {

std::string FormatSeconds(float seconds) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(seconds));
    return text.data();
}

std::string FormatClock(float seconds) {
    // Both casts drop the fraction instead of rounding: 450.9 seconds give 7 and 30.
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", minutes, rest);
    return text.data();
}

} // namespace game
