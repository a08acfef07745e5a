#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// A spider's thrown ball of lava: a physics body with a fuse. It ignores what it touches and
// turns into "Game/ExplosionLavaBall" wherever it lies once the fuse has burnt out.
class LavaBall final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    float FuseTime() const { return _fuseTime; }
    float Timer() const { return _timer; }

    void Update() override;

private:
    float _fuseTime = 7.0f;
    float _timer = 0.0f;
};

} // namespace game
