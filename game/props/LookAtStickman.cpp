/*
 * Takes the player's body from GameModel once at start, then turns the object towards it every
 * frame.
 */
#include "game/props/LookAtStickman.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"

namespace game {

void LookAtStickman::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<LookAtStickman>("LookAtStickman").Field("_target", &LookAtStickman::_target);
}

void LookAtStickman::Start() {
    // The standard player's body is set together with the player itself.
    if (!GameModel::Player || !GameModel::PlayerBody) {
        engine().Destroy(*this);
        return;
    }
    // Replaces any target that content has put in the registered field.
    _target = GameModel::PlayerBody;
}

void LookAtStickman::Update() {
    // If the body goes away later, the object keeps its last facing.
    if (!_target) {
        return;
    }
    engine::Vec3 toTarget = _target->transform().Position() - transform().Position();
    // Dropping the height keeps the object upright; a target straight above or below leaves a zero
    // vector, which the check skips.
    toTarget.y = 0.0f;
    if (glm::dot(toTarget, toTarget) > 1e-8f) {
        transform().SetRotation(engine::LookRotation(toTarget));
    }
}

} // namespace game
