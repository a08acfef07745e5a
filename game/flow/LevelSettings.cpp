/*
 * Registers the level's lighting preset under the field name content uses, and builds a log label
 * from the owning object's name.
 */
#include "game/flow/LevelSettings.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

void LevelSettings::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<LevelSettings>("LevelSettings")
        .Field("LightingStyle", &LevelSettings::LightingStyle);
}

std::string LevelSettings::ToString() const {
    return gameObject().Name() + " (LevelSettings)";
}

} // namespace game
