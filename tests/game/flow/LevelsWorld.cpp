/*
 * Gives the flow tests their handle on a running level: starting it, finding its objects and
 * feeding it input. StartLevel has to come first, since the other methods look things up in the
 * loaded scenes. Input helpers step the engine themselves, while PutPlayerAt and KillAllEnemies
 * leave stepping to the caller.
 */
#include "game/flow/LevelsWorld.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiControl.h"
#include "game/enemies/EnemyBase.h"
#include "game/flow/GameControllerLevels.h"
#include "game/flow/LevelTriggers.h"
#include "game/model/GameModel.h"

#include <stdexcept>

namespace game_tests {

void LevelsWorld::StartLevel(int level) {
    // Set before loading, because the host reads it on its first frame.
    game::GameModel::LevelIndex = level;
    Load("GameLevels");
    // The host's first frame asks for the level; the next one starts it and its enemies
    // register a moment later.
    Step(3);
}

game::GameControllerLevels& LevelsWorld::Controller() {
    return Get<game::GameControllerLevels>("GameController");
}

engine::GameObject& LevelsWorld::Player() {
    const auto players = engine().FindObjectsWithTag("Player");
    if (players.empty()) {
        throw std::runtime_error("no player in the level");
    }
    return *players.front();
}

void LevelsWorld::PutPlayerAt(engine::Vec3 position) {
    engine::GameObject& player = Player();
    player.transform().SetPosition(position);
    engine().GetSubsystem<engine::Physics>().SyncTransforms(player);
}

void LevelsWorld::KillAllEnemies() {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(game::GameModel::Enemies.has_value());
    // Iterates over a copy, as a dying enemy may take itself out of the registry and invalidate
    // iterators into it.
    const auto enemies = *game::GameModel::Enemies;
    for (const auto& enemy : enemies) {
        if (enemy) {
            enemy->GetDamage(1000.0f, true);
        }
    }
}

void LevelsWorld::PressKey(std::string_view key) {
    auto& input = engine().GetSubsystem<engine::Input>();
    input.OnKeyDown(key);
    // A frame with the key down, then one after its release, so the game sees both states.
    Step();
    input.OnKeyUp(key);
    Step();
}

void LevelsWorld::Hold(std::string_view path) {
    auto& input = engine().GetSubsystem<engine::Input>();
    const engine::Rect rect = Get<engine::UiControl>(path).ScreenRect();
    // Pointer positions are fractions of the screen: a control from (100, 200) to (300, 260) on a
    // 1000 by 500 screen gives (0.2, 0.46).
    input.OnPointerMove((rect.Min() + rect.Max()) * 0.5f / input.ScreenSize());
    input.OnPointerButton(true);
    Step();
}

std::vector<engine::Vec3> LevelsWorld::FinishZones() {
    std::vector<engine::Vec3> zones;
    // Searches each loaded scene, since the level lies on top of the host.
    for (engine::Scene* scene : engine().scenes().LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (object->GetComponent<game::GameFinishTrigger>() != nullptr) {
                zones.push_back(object->transform().Position());
            }
        }
    }
    return zones;
}

} // namespace game_tests
