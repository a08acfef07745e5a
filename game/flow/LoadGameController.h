#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// In a level scene: opened on its own (no "GameController" object, so no levels host around
// it), the level goes round through the levels host, which then loads it on top of itself.
class LoadGameController final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;

private:
    int _levelIndex = 1;
};

} // namespace game
