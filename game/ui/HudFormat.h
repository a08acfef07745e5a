#pragma once

#include <string>

namespace game {

// The HUD's fixed display patterns.

// Seconds with one decimal and at least one whole digit: 0.0, 61.3, 123.5.
std::string FormatSeconds(float seconds);
// Whole minutes and whole seconds of the rest, each with at least two digits: 07:30, 10:00.
std::string FormatClock(float seconds);

} // namespace game
