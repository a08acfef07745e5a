#pragma once

#include "game/spawning/PickupSpawner.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Offers a burger or a pizza, as a child of the spawner. A new one appears only while the
// standard player is alive and more than 120 units away, so food never pops up in sight.
class FoodSpawner : public PickupSpawner {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr float kMinPlayerDistance = 120.0f;

protected:
    void Offer() override;
    bool MayOffer() const override;
};

} // namespace game
