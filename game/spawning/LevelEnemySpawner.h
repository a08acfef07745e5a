#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// An emitter placed in level scenes: creates the levels-mode enemy at its own position every
// 10 to 19 seconds, sooner as the player kills more. It has no cap; the level's rules end it.
class LevelEnemySpawner : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    float Countdown() const { return _countdown; }

    void Update() override;

private:
    float _countdown = 0.0f;
};

} // namespace game
