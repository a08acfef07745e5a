#pragma once

#include "game/spawning/Pickup.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Restores 0.5 to 0.9 of food (a random 0.4 to 0.8 plus 0.1); what goes beyond full food heals.
class FoodPickup : public Pickup {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

protected:
    void OnPlayerEnter() override;
};

} // namespace game
