#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// A list of places for a player to start, kept in level scenes for their designers; the game
// places the player from the enemy spawner's lists instead.
class PlayerSpawnPositions : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    std::vector<engine::Handle<engine::GameObject>> Positions;
};

} // namespace game
