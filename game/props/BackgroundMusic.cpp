/*
 * Instantiates the music template at the origin unless an object of the fixed name exists or the
 * template name is empty.
 */
#include "game/props/BackgroundMusic.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

namespace game {

void EnsureBackgroundMusic(engine::Engine& engine, std::string_view musicTemplate) {
    if (engine.FindObject(kMusicObjectName) == nullptr && !musicTemplate.empty()) {
        engine.GetSubsystem<engine::Resources>().Instantiate(musicTemplate, engine::Vec3(0.0f));
    }
}

} // namespace game
