/*
 * Turns contacts of the object tagged "Player" into a raised LevelFinished event, a health loss
 * through GameModel, or a reload of the active scene. The triggers keep no state, so every new
 * entry acts again, and handling a win only once is left to the event's handlers.
 */
#include "game/flow/LevelTriggers.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/model/GameModel.h"

namespace game {

namespace {
bool IsPlayer(const engine::Collider& other) {
    return other.gameObject().CompareTag("Player");
}
} // namespace

void GameFinishTrigger::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameFinishTrigger>("GameFinishTrigger");
}

void GameFinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) {
        engine().log().Write("OnTriggerEnter");
        GameModel::RaiseLevelFinished();
    }
}

void GameHealthDecreaseTrigger::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameHealthDecreaseTrigger>("GameHealthDecreaseTrigger");
}

void GameHealthDecreaseTrigger::OnTriggerEnter(engine::Collider& other) {
    Drain(other);
}

void GameHealthDecreaseTrigger::OnTriggerStay(engine::Collider& other) {
    Drain(other);
}

void GameHealthDecreaseTrigger::Drain(const engine::Collider& other) const {
    if (IsPlayer(other)) {
        // Each call takes the frame time in health: at 0.02 s a call, 50 calls take 1.0, a full
        // health.
        GameModel::DamagePlayer(engine().time().DeltaTime());
    }
}

void GameRestartTrigger::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameRestartTrigger>("GameRestartTrigger");
}

void GameRestartTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) {
        engine().scenes().ReloadActiveScene();
    }
}

} // namespace game
