/*
 * Looks up the two player bodies in the game model and measures how fast a body moves.
 */
#include "game/stickman/PlayerBodies.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/model/GameModel.h"

#include <glm/geometric.hpp>

namespace game::PlayerBodies {

engine::GameObject* Standard() {
    // The body is handed out only while `GameModel::Player` itself is set.
    return GameModel::Player ? GameModel::PlayerBody.Get() : nullptr;
}

engine::GameObject* Special() {
    return GameModel::PlayerZombie ? GameModel::PlayerZombieBody.Get() : nullptr;
}

float Speed(const engine::GameObject& body) {
    const auto* controller = body.GetComponentInChildren<engine::CharacterController>();
    // A body without a controller counts as standing still.
    return controller != nullptr ? glm::length(controller->Velocity()) : 0.0f;
}

} // namespace game::PlayerBodies
