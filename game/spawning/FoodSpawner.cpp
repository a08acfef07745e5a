/*
 * Creates a new food pickup each time the base class calls for an offer, and holds offers back
 * while the player is near or absent. The base class runs the countdown and asks MayOffer once it
 * has ended.
 */
#include "game/spawning/FoodSpawner.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/FoodType.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/player/StickmanController.h"
#include "game/spawning/TickSeededDraw.h"

#include <glm/geometric.hpp>

namespace game {

void FoodSpawner::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<FoodSpawner>("FoodSpawner")
        .Field("_countdown", &FoodSpawner::_countdown)
        .Method("StartEmpty", &FoodSpawner::StartEmpty);
}

void FoodSpawner::Offer() {
    const auto food = DrawEnumByTick<FoodType>(engine().time().TickCount());
    const engine::Vec3 position = transform().Position();
    engine::GameObject* pickup = ObjectFactory::SpawnFoodPickup(food, position);
    ObjectFactory::SpawnPickupAppearEffect(position);
    if (pickup != nullptr) {
        // Pickup looks for its spawner on its parent, so without this link touching the food would
        // never restart the wait.
        pickup->transform().SetParent(&transform());
    }
}

bool FoodSpawner::MayOffer() const {
    // The first offer, made from Start, does not pass through this check. Later a refusal is
    // simply retried on the next frame.
    const StickmanController* player = GameModel::Player.Get();
    return player != nullptr && glm::distance(player->transform().Position(),
                                              transform().Position()) > kMinPlayerDistance;
}

} // namespace game
