#include "game/enemies/PlayerBodies.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"

#include <glm/geometric.hpp>

namespace game::PlayerBodies {

engine::GameObject* Standard() {
    StickmanController* player = GameModel::Player.Get();
    return player != nullptr ? &player->gameObject() : nullptr;
}

engine::GameObject* Special() {
    // The special character's controller is not in the game yet: nothing sets
    // GameModel::PlayerZombie, so there is never such a body to find.
    return nullptr;
}

float Speed(const engine::GameObject& body) {
    const auto* controller = body.GetComponentInChildren<engine::CharacterController>();
    return controller != nullptr ? glm::length(controller->Velocity()) : 0.0f;
}

} // namespace game::PlayerBodies
