#pragma once

namespace engine {
class GameObject;
}

namespace game::PlayerBodies {

// The standard player's body: the object of GameModel::Player; null when it is gone.
engine::GameObject* Standard();
// The special character's body: the object of GameModel::PlayerZombie; null when it is gone.
engine::GameObject* Special();
// How fast a player's body moves now: the length of its character controller's velocity.
float Speed(const engine::GameObject& body);

} // namespace game::PlayerBodies
