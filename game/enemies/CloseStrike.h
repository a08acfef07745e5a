#pragma once

namespace game::CloseStrike {

// A zombie's or melee stickman's strike lands this long after it starts, if the target is
// still within kLandingReach by then.
inline constexpr float kLandDelay = 0.2f;
inline constexpr float kLandingReach = 2.0f;
// A strike lands once, so its damage rate is taken over one frame of the game's 60 frames per
// second whatever the frame rate: a slow device must not make strikes hurt more.
inline constexpr float kStrikeTime = 1.0f / 60.0f;

} // namespace game::CloseStrike
