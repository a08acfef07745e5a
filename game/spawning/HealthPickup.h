#pragma once

#include "game/spawning/Pickup.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Heals the player by 0.3 to 0.8, whatever the side. Anything that touches it uses it up: it
// hides until its spawner shows it again.
class HealthPickup : public Pickup {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

protected:
    void OnPlayerEnter() override;
    void AfterEnter() override;
};

} // namespace game
