#pragma once

#include "ArenaFixture.h"
#include "engine/core/GameObject.h"
#include "game/model/LevelEnemyKind.h"

#include <stdexcept>
#include <string>

namespace arena_tests {

// A walkable yard (floor and navigation mesh) for the zombies, melee stickmen and spiders,
// and the player's stickman where a test asks for one.
class EnemyKindsArena : public ArenaTest {
protected:
    EnemyKindsArena();

    // An enemy of `kind` from its template, started and initialised.
    template <class Enemy>
    Enemy& Spawn(game::LevelEnemyKind kind, engine::Vec3 position) {
        engine::GameObject* object = SpawnObject(kind, position);
        world.Step(2);
        auto* enemy = object->GetComponent<Enemy>();
        if (enemy == nullptr) {
            throw std::runtime_error("the template has no such enemy component");
        }
        return *enemy;
    }

    engine::GameObject* SpawnObject(game::LevelEnemyKind kind, engine::Vec3 position);
    // The game model's player, standing still where it was spawned.
    engine::GameObject& Player(engine::Vec3 position) { return world.SpawnPlayer(position); }

    // Big enough to walk in, small enough to bake quickly.
    static constexpr float kYardSize = 160.0f;
};

} // namespace arena_tests
