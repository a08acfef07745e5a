#pragma once

#include <array>
#include <charconv>
#include <string>

namespace game {

// A number in the shortest decimal form that reads back as the same float ("12.5", "3",
// "0.016666668"), as the enemies' diagnostic log lines write them.
inline std::string DecimalText(float value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

} // namespace game
