#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Removes its object once it has existed for longer than `TimerMax` seconds of game time; keeps
// corpses and leftovers from piling up.
class DestroyAfterTime final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    float TimerMax = 5.0f;

    void Update() override;

private:
    float elapsed_ = 0.0f;
};

} // namespace game
