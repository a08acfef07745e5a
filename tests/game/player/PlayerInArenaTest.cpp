// The player's stickman in the real survival arena, against the real enemy stickmen.

#include "game/enemies/EnemyBase.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"
#include "support/GameWorld.h"

#include <limits>

namespace {

using game::GameModel;

// Runs the loaded Survival scene frame by frame: each turn of the loop picks the nearest hostile,
// moves the player beside it and lets one frame pass, so the kill comes from the game's own
// shooting.
class PlayerInArenaTest : public game_tests::GameTest {
protected:
    // The closest living enemy of the other side, or null.
    game::EnemyBase* ClosestHostile(engine::Vec3 from) {
        game::EnemyBase* closest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const auto& enemy :
             GameModel::Enemies.value_or(std::vector<engine::Handle<game::EnemyBase>>{})) {
            // Empty handles are skipped before Team is read; a hostile is whoever's Team differs
            // from the player's TeamIndex.
            if (!enemy || enemy->Team == GameModel::TeamIndex) {
                continue;
            }
            const float distance = glm::distance(enemy->transform().Position(), from);
            if (distance < best) {
                best = distance;
                closest = enemy.Get();
            }
        }
        return closest;
    }

    // Stands the player a few units from `enemy`, on the side of the arena's middle, facing it.
    static void FaceFromNearby(engine::Transform& player, const engine::Transform& enemy) {
        const engine::Vec3 target = enemy.Position();
        // Taking the target's own height keeps the offset level. An enemy at (20, 0, 0) gives (-1,
        // 0, 0), so the player stands at (14, 0, 0) looking along +X. Near the middle the vector
        // is too short to normalize, hence the fixed direction.
        engine::Vec3 away = engine::Vec3(0.0f, target.y, 0.0f) - target;
        away = glm::length(away) > 0.1f ? glm::normalize(away) : engine::kForward;
        player.SetPosition(target + away * 6.0f);
        player.SetRotation(engine::LookRotation(-away));
    }
};

TEST_F(PlayerInArenaTest, PlayerShootsAnEnemyStickmanOfTheOtherSideDead) {
    ASSERT_TRUE(engine().scenes().LoadSceneNow("Survival"));
    world.StepSeconds(4.0f);
    game::StickmanController* player = GameModel::Player.Get();
    ASSERT_NE(player, nullptr);
    GameModel::SetWeapon(game::WeaponType::Ak47);
    player->ShootShart();
    // Enemies move and the nearest one can change, so the aim is renewed before each step; 600
    // frames bound the wait.
    for (int frame = 0; frame < 600 && GameModel::StickmenKills == 0; ++frame) {
        GameModel::AddHealth(1.0f);
        if (game::EnemyBase* enemy = ClosestHostile(player->transform().Position())) {
            FaceFromNearby(player->transform(), enemy->transform());
        }
        world.Step();
        ASSERT_TRUE(GameModel::Player) << "the player stays alive while its health is topped up";
    }
    EXPECT_GE(GameModel::StickmenKills, 1);
    EXPECT_TRUE(world.log().Mentions("Killed Enemy Stickman"));
    EXPECT_GE(world.log().Count("Game/BloodImpact"), 1);
}

} // namespace
