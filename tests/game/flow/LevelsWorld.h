#pragma once

#include "engine/core/Math.h"
#include "support/GameWorld.h"

#include <string>
#include <vector>

namespace game {
class GameControllerLevels;
}

namespace game_tests {

// The whole game on its own content, playing one level of the levels mode: the host scene
// "GameLevels" with the level of that number loaded on top.
class LevelsWorld : public GameWorld {
public:
    // Opens the host for `level` and runs until the level has loaded and started.
    void StartLevel(int level);

    game::GameControllerLevels& Controller();
    engine::GameObject& Player();
    // Moves the player's body to `position`, as a teleport the physics sees at its next step.
    void PutPlayerAt(engine::Vec3 position);
    // Hurts every enemy of the registry until it dies, through the one damage entry point.
    void KillAllEnemies();
    void PressKey(std::string_view key);
    // A finger put down on the centre of the control at `path` and held there.
    void Hold(std::string_view path);

    // The centres of the level's finish zones.
    std::vector<engine::Vec3> FinishZones();
    int SceneLoads(std::string_view scene) {
        return log().Count("Scene \"" + std::string(scene) + "\" loaded");
    }
};

} // namespace game_tests
