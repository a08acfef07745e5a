#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// The music object survives scene loads, so only the first scene that asks creates it. The
// instance carries its template's own name, which is what later scenes look for.
inline constexpr std::string_view kMusicObjectName = "Music";

void EnsureBackgroundMusic(engine::Engine& engine, std::string_view musicTemplate);

} // namespace game
