/*
 * Registers the type with its "Positions" field, so scene data can fill the list by that name.
 */
#include "game/spawning/PlayerSpawnPositions.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void PlayerSpawnPositions::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<PlayerSpawnPositions>("PlayerSpawnPositions")
        .Field("Positions", &PlayerSpawnPositions::Positions);
}

} // namespace game
