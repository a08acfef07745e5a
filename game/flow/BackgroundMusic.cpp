/*
 * Looks for an object named "Music" and instantiates the given template at the origin when there
 * is none. An empty template path creates nothing.
 */
#include "game/flow/BackgroundMusic.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

namespace game {

namespace {
constexpr std::string_view kMusicObjectName = "Music";
}

void EnsureBackgroundMusic(engine::Engine& engine, const std::string& musicPrefab) {
    if (engine.FindObject(kMusicObjectName) == nullptr && !musicPrefab.empty()) {
        engine.GetSubsystem<engine::Resources>().Instantiate(musicPrefab, engine::Vec3(0.0f));
    }
}

} // namespace game
