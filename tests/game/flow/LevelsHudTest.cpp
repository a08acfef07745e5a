/*
 * Drives the levels HUD through a running level 1 and checks which controls are shown and what the
 * bars read. Tests change GameModel or press HUD controls, advance frames where the HUD needs
 * them, and then look controls up by their scene path. The fixture starts the level anew for each
 * test, so each begins with the player unarmed.
 */
#include "engine/ui/UiBar.h"
#include "game/flow/GameControllerLevels.h"
#include "game/flow/LevelsWorld.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::GameModel;
using game::WeaponType;

class LevelsHudTest : public ::testing::Test {
protected:
    void SetUp() override { world.StartLevel(1); }

    bool ShootButtonShown() { return world.IsShown("Canvas/Game/ButtonShoot"); }
    bool AmmoBarShown() { return world.IsShown("Canvas/Game/AmmoBar"); }

    LevelsWorld world;
};

TEST_F(LevelsHudTest, AnUnarmedStartHidesTheShootButtonAndTheAmmoBar) {
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
    EXPECT_FALSE(ShootButtonShown());
    EXPECT_FALSE(AmmoBarShown());
    EXPECT_TRUE(world.IsShown("Canvas/Game/HealthBar"));
}

struct WeaponCase {
    std::string name;
    WeaponType weapon;
    bool ammoBar;
};

// Adds the parameter to the existing fixture. TestWithParam would bring in a second testing::Test
// base.
class LevelsHudWeaponTest : public LevelsHudTest,
                            public ::testing::WithParamInterface<WeaponCase> {};

// Both pistols show the shoot button but no ammo bar, while the shotgun and the Ak47 show both.
TEST_P(LevelsHudWeaponTest, CollectingAWeaponShowsTheShootButtonAndTheBarOfGunsThatRunOut) {
    GameModel::SetWeapon(GetParam().weapon);
    EXPECT_TRUE(ShootButtonShown());
    EXPECT_EQ(AmmoBarShown(), GetParam().ammoBar);
}

INSTANTIATE_TEST_SUITE_P(Weapons, LevelsHudWeaponTest,
                         ::testing::Values(WeaponCase{"Pistol1", WeaponType::Pistol1, false},
                                           WeaponCase{"Pistol2", WeaponType::Pistol2, false},
                                           WeaponCase{"Shotgun", WeaponType::Shotgun, true},
                                           WeaponCase{"Ak47", WeaponType::Ak47, true}),
                         CaseName());

TEST_F(LevelsHudTest, TheAmmoBarFollowsTheAmmunitionAndHidesWhenItRunsOut) {
    GameModel::SetWeapon(WeaponType::Ak47);
    // Set after SetWeapon, which refills the ammunition and would overwrite it. An Ak47 holds 300
    // when full, so 150 must read 0.5.
    GameModel::Ammo = 150.0f;
    world.Step();
    EXPECT_FLOAT_EQ(world.Bar("Canvas/Game/AmmoBar").Value(), 0.5f);
    // Leaves so little that a single shot empties the gun; the player then falls back to Pistol1,
    // which has no bar.
    GameModel::Ammo = 1.0f;
    // The player found the levels HUD by itself and hides its bar when the gun runs dry.
    GameModel::Player->ShootShart();
    world.StepSeconds(0.2f);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
    EXPECT_FALSE(AmmoBarShown());
}

TEST_F(LevelsHudTest, TheShootButtonOfTheLevelsHudFiresThePlayersGun) {
    GameModel::SetWeapon(WeaponType::Pistol1);
    world.Step();
    // Stops here if there is no player, since the handle is dereferenced below.
    ASSERT_TRUE(GameModel::Player.Get() != nullptr);
    world.Hold("Canvas/Game/ButtonShoot");
    EXPECT_TRUE(GameModel::Player->IsShooting());
}

// Damage alone leaves the bar at 1.0 even after a frame. Raising the hit updates it at once, with
// no step, to 1.0 - 0.3 = 0.7.
TEST_F(LevelsHudTest, TheHealthBarMovesOnlyOnHits) {
    GameModel::DamagePlayer(0.3f);
    world.Step();
    EXPECT_FLOAT_EQ(world.Bar("Canvas/Game/HealthBar").Value(), 1.0f);
    GameModel::RaisePlayerHit();
    EXPECT_FLOAT_EQ(world.Bar("Canvas/Game/HealthBar").Value(), 0.7f);
}

TEST_F(LevelsHudTest, PauseHidesTheGamePanelAndTheBannerAndResumeBringsThePanelBack) {
    EXPECT_TRUE(world.IsShown("PrivacyCanvas/PrivacyBanner"));
    world.Tap("Canvas/Game/ButtonPause");
    EXPECT_FALSE(world.IsShown("PrivacyCanvas/PrivacyBanner"));
    EXPECT_TRUE(world.IsShown("Canvas/GamePause"));
    EXPECT_FALSE(world.IsShown("Canvas/Game"));
    world.Tap("Canvas/GamePause/ButtonResume");
    EXPECT_TRUE(world.IsShown("Canvas/Game"));
    EXPECT_FALSE(world.IsShown("Canvas/GamePause"));
}

TEST_F(LevelsHudTest, TheLoadingOverlayFadesOutOverASecond) {
    // StartLevel ran three frames.
    world.Step(54);
    // Frame 57 counting StartLevel's three, so the overlay must still exist. Six more make 63,
    // when looking it up must throw; the two checks bracket frame 60 with three frames of slack on
    // each side.
    EXPECT_NO_THROW(world.Object("Canvas/Loading"));
    world.Step(6);
    EXPECT_THROW(world.Object("Canvas/Loading"), std::runtime_error);
}

} // namespace
} // namespace game_tests
