#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// Creates the background music from its template unless it already plays. The music object
// survives scene loads, so only the first start of a mode creates it; its instance carries the
// template's own name "Music", which is what this looks for.
void EnsureBackgroundMusic(engine::Engine& engine, const std::string& musicPrefab);

} // namespace game
