/*
 * Resets the game model, builds a floor with its top at y = 0 and bakes the walkable mesh from it,
 * then spawns enemies from their templates, throwing when there is none.
 */
#include "EnemyKindsArena.h"

#include "engine/navigation/Navigation.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

namespace arena_tests {

EnemyKindsArena::EnemyKindsArena() {
    game::GameModel::Reset();
    world.Build(
        {{{"name", "Floor"},
          {"layer", 12},
          {"position", {0, -0.5, 0}},
          {"components", {{{"type", "BoxCollider"}, {"size", {kYardSize, 1, kYardSize}}}}}}});
    // Must follow the floor's creation, since the mesh is made from it.
    engine().GetSubsystem<engine::Navigation>().Bake();
}

engine::GameObject* EnemyKindsArena::SpawnObject(game::LevelEnemyKind kind, engine::Vec3 position) {
    engine::GameObject* object = game::ObjectFactory::SpawnEnemy(kind, position);
    if (object == nullptr) {
        throw std::runtime_error("no enemy template");
    }
    return object;
}

} // namespace arena_tests
