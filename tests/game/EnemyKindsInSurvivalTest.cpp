// The enemy kinds in the real survival arena, with its HUD and match.
#include "engine/ui/UiLabel.h"
#include "game/enemies/EnemyStickman.h"
#include "game/enemies/EnemyStickmanZombie.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using game::GameModel;
using game::ObjectFactory;

TEST(EnemyKindsInSurvival, AZombieThePlayerKillsCountsOnTheHud) {
    game_tests::GameWorld world;
    world.StartSurvival(1);
    // Starting from 13 rather than 0 shows that the label follows the model's counter: one kill
    // must give 14 and "x14", where a count kept by the HUD alone would show "x1".
    GameModel::SetZombiesKilled(13);
    const engine::Vec3 near = GameModel::PlayerBody->transform().Position() + engine::Vec3(0, 0, 6);
    engine::GameObject* zombie = ObjectFactory::SpawnEnemy(game::LevelEnemyKind::Zombie, near);
    ASSERT_NE(zombie, nullptr);
    world.Step(2);

    // The second argument marks the damage as the player's.
    zombie->GetComponent<game::EnemyStickmanZombie>()->GetDamage(1.0f, true);
    // The label is read after a further frame, which gives the HUD time to take up the new count.
    world.Step();

    EXPECT_EQ(GameModel::ZombiesKilled(), 14);
    EXPECT_EQ(world.Label("Canvas/Game/ZombieKills/Count").Text(), "x14");
}

TEST(EnemyKindsInSurvival, ABlastScoresTheKilledStickmanForThePlayersSide) {
    game_tests::GameWorld world;
    world.StartSurvival(1);
    // The score is compared with its value before the blast, so the test does not depend on what
    // the match starts with.
    const int swat = GameModel::SwatScore;
    const engine::Vec3 away =
        GameModel::PlayerBody->transform().Position() + engine::Vec3(0, 0, 20);
    // Team 2 is the opposing side, as the match was started for team 1.
    ASSERT_NE(ObjectFactory::SpawnEnemyStickman(away, 2), nullptr);
    world.Step(2);

    ObjectFactory::SpawnExplosionLavaBall(away);
    world.Step(2);

    EXPECT_EQ(GameModel::SwatScore, swat + 1);
    EXPECT_EQ(GameModel::StickmenKills, 1);
    EXPECT_EQ(world.Label("Canvas/Game/StickmanKills/Count").Text(), "x1");
}

} // namespace
