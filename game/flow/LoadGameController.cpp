/*
 * Sends a level scene opened on its own through the levels host, passing the level number in
 * GameModel::LevelIndex.
 */
#include "game/flow/LoadGameController.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"
#include "game/model/SceneNames.h"

#include <string>

namespace game {

namespace {
constexpr std::string_view kControllerObjectName = "GameController";
} // namespace

void LoadGameController::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<LoadGameController>("LoadGameController")
        .Field("_levelIndex", &LoadGameController::_levelIndex);
}

void LoadGameController::Start() {
    // Ends the round trip: without it, the level loaded by the host would load the host again,
    // endlessly.
    if (engine().FindObject(kControllerObjectName) != nullptr) {
        return;
    }
    GameModel::LevelIndex = _levelIndex;
    engine().scenes().LoadScene(std::string(kGameLevelsScene));
}

} // namespace game
