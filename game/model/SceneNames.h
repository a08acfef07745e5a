#pragma once

#include <string_view>

namespace game {

// The scenes the game loads by name.
inline constexpr std::string_view kMenuScene = "Menu";
inline constexpr std::string_view kSelectTeamScene = "SelectTeam";
inline constexpr std::string_view kSurvivalScene = "Survival";
inline constexpr std::string_view kTeamVictoryScene = "TeamVictory";
inline constexpr std::string_view kGameLevelsScene = "GameLevels";

} // namespace game
