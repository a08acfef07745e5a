#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"
#include "game/props/ObjectGroup.h"
#include "support/GameWorld.h"

#include <string>

namespace game_tests {

// Counts the raises of a game-model event it is subscribed to.
struct EventCounter {
    int count = 0;
    void Count() { ++count; }
    void CountWeapon(game::WeaponType) { ++count; }
};

inline nlohmann::json Box(const std::string& name, engine::Vec3 position, engine::Vec3 size,
                          int layer) {
    return {{"name", name},
            {"layer", layer},
            {"position", {position.x, position.y, position.z}},
            {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}};
}

// An enemy body of the stickman's size with plenty of hit points.
inline nlohmann::json Enemy(const std::string& name, engine::Vec3 position, int team,
                            const char* bloodType = "RedBlood", const char* tag = "Enemy") {
    return {{"name", name},
            {"tag", tag},
            {"layer", 9},
            {"position", {position.x, position.y, position.z}},
            {"components",
             {{{"type", "CapsuleCollider"}, {"radius", 0.5}, {"height", 2.4}},
              {{"type", "EnemyBase"},
               {"Team", team},
               {"BloodType", bloodType},
               {"_hitPoints", 1000}}}}};
}

// The player's stickman from its template, standing on a floor at the origin and facing +Z,
// after its first frame; the match state is freshly reset as the survival controller does.
class PlayerWorld : public GameTest {
protected:
    void SetUp() override {
        game::GameModel::Reset();
        world.Build({Box("Floor", {0.0f, -2.2f, 0.0f}, {200.0f, 2.0f, 200.0f}, 12)});
        player = engine().GetSubsystem<engine::Resources>().Instantiate("Game/Stickman",
                                                                        engine::Vec3(0.0f));
        ASSERT_NE(player, nullptr);
        controller = player->GetComponent<game::StickmanController>();
        ASSERT_NE(controller, nullptr);
        clips = player->transform().Find("Body")->gameObject().GetComponent<engine::ClipPlayer>();
        ASSERT_NE(clips, nullptr);
        world.Step();
    }

    game::EnemyBase* EnemyNamed(const std::string& name) {
        engine::GameObject* object = world.Find(name);
        return object != nullptr ? object->GetComponentInChildren<game::EnemyBase>() : nullptr;
    }

    engine::Input& input() { return engine().GetSubsystem<engine::Input>(); }

    bool GroupShown(const std::string& path) {
        const engine::Transform* group = player->transform().Find(path);
        return group != nullptr && group->gameObject().GetComponent<game::ObjectGroup>() &&
               group->gameObject().GetComponent<game::ObjectGroup>()->IsGroupEnabled();
    }

    // Holds the fire control for `seconds` with `weapon` just picked up.
    void FireFor(game::WeaponType weapon, float seconds) {
        game::GameModel::SetWeapon(weapon);
        controller->ShootShart();
        world.StepSeconds(seconds);
    }

    engine::GameObject* player = nullptr;
    game::StickmanController* controller = nullptr;
    engine::ClipPlayer* clips = nullptr;
};

} // namespace game_tests
