#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Removes a short-lived effect once it has existed for longer than `_timerMax` seconds of game
// time, so it stands still while the game is paused.
class AutoDestruct final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Update() override;

private:
    float _timerMax = 1.0f;
    float _timer = 0.0f;
};

} // namespace game
