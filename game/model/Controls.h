#pragma once

#include <array>
#include <string_view>

// The controls the game reads, by the names of the input actions its content binds to keys and
// gamepad buttons (assets/Input/Actions.json). The four walking and turning actions drive the
// "Vertical" and "Horizontal" axes (assets/Input/Axes.json).
namespace game::controls {

inline constexpr std::string_view kWalkForward = "WalkForward";
inline constexpr std::string_view kWalkBack = "WalkBack";
inline constexpr std::string_view kTurnLeft = "TurnLeft";
inline constexpr std::string_view kTurnRight = "TurnRight";
// Held to shoot.
inline constexpr std::string_view kFire = "Fire";
// Turns the player half way round.
inline constexpr std::string_view kTurnAround = "TurnAround";
// The special character's energy ball, as its robot button.
inline constexpr std::string_view kRobotFire = "RobotFire";
// Talks the enemy stickmen near the player into friendship, as the speech button.
inline constexpr std::string_view kSpeech = "Speech";
// Pauses a running game, and resumes it.
inline constexpr std::string_view kPause = "Pause";
// The phone's Back button: leaves the scene or the game.
inline constexpr std::string_view kBack = "Back";
// A developer shortcut that counts as a kill.
inline constexpr std::string_view kDebugKill = "DebugKill";

inline constexpr std::array kAll{kWalkForward, kWalkBack,   kTurnLeft,  kTurnRight,
                                 kFire,        kTurnAround, kRobotFire, kSpeech,
                                 kPause,       kBack,       kDebugKill};

} // namespace game::controls
