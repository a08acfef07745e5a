#pragma once

#include "engine/core/Component.h"
#include "game/model/LevelEnemyKind.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// An emitter placed in level scenes: creates the levels-mode enemy at its own position every
// 10 to 19 seconds, sooner as the player kills more. It has no cap; the level's rules end it.
// `_enemy` picks what it creates: the levels enemy unless the scene asks for zombies, melee
// stickmen or spiders.
class LevelEnemySpawner : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    float Countdown() const { return _countdown; }
    LevelEnemyKind Kind() const { return _enemy; }

    void Update() override;

private:
    float _countdown = 0.0f;
    LevelEnemyKind _enemy = LevelEnemyKind::Enemy;
};

} // namespace game
