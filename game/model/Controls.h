#pragma once

#include <array>
#include <string_view>

// The controls the game reads, by the names of the input actions its content binds to keys and
// gamepad buttons (assets/Input/Actions.json).
namespace game::controls {

// Held to shoot.
inline constexpr std::string_view kFire = "Fire";
// Turns the player half way round.
inline constexpr std::string_view kTurn = "Turn";
// The special character's energy ball, as its robot button.
inline constexpr std::string_view kRobotFire = "RobotFire";
// Pauses a running game, and resumes it.
inline constexpr std::string_view kPause = "Pause";
// The phone's Back button: leaves the scene or the game.
inline constexpr std::string_view kBack = "Back";
// A developer shortcut that counts as a kill.
inline constexpr std::string_view kDebugKill = "DebugKill";

inline constexpr std::array kAll{kFire, kTurn, kRobotFire, kPause, kBack, kDebugKill};

} // namespace game::controls
