#pragma once

#include "engine/core/Component.h"
#include "game/flow/LightingPreset.h"

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace game {

// Placed in a level scene: the lighting preset the level is played in.
class LevelSettings final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    LightingPreset LightingStyle = LightingPreset::Default;

    // "<object name> (LevelSettings)", as the settings log line shows it.
    std::string ToString() const;
};

} // namespace game
