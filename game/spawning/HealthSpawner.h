#pragma once

#include "engine/core/Handle.h"
#include "game/spawning/PickupSpawner.h"

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// Shows and hides the health pack `_health` placed under it, instead of spawning new ones.
class HealthSpawner : public PickupSpawner {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    engine::GameObject* Health() const { return _health.Get(); }

protected:
    void Offer() override;

private:
    engine::Handle<engine::GameObject> _health;
};

} // namespace game
