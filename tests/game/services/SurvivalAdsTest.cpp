#include "game/model/GameModel.h"
#include "game/services/PrivacyPolicy.h"
#include "game/services/ServicesWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::GameModel;
using Lines = std::vector<std::string>;

// The player dies by the model's own damage step, as a shot would kill it, and the arena has
// time to reload before the next life.
void Die(ServicesWorld& world) {
    GameModel::DamagePlayer(2.0f);
    world.StepSeconds(1.2f);
}

TEST(SurvivalAdsTest, ThirdDeathOnGooglePlayShowsTheFirstReadyAdvertAndPausesTheGame) {
    ServicesWorld world;
    world.StartSurvival();
    world.StepSeconds(2.0f);
    ASSERT_TRUE(world.AdLines().front().starts_with("ADS inited "));
    Die(world);
    Die(world);
    GameModel::DamagePlayer(2.0f);
    world.StepSeconds(0.75f);
    // Every reload of the arena starts the scheduling component again.
    Lines ads = world.AdLines();
    std::erase(ads, "ADS ReturnedFromGame = False");
    EXPECT_EQ(Lines(ads.begin() + 1, ads.end()),
              (Lines{"ADS Don't display Interstitial", "ADS Don't display Interstitial",
                     "ADS ShowInterstialGameOverSurvival", "ADS hasCachedChartboost = True",
                     "ADS hasCachedApplovin = True"}));
    EXPECT_EQ(world.HouseAds().Showing(), game::AdNetwork::EngineAds);
    EXPECT_EQ(world.engine().time().TimeScale(), 0.0f);

    // The game stands still behind the card until it closes by itself; then the arena reloads.
    const int loads = world.log().Count("Scene \"Survival\" loaded");
    world.StepSeconds(game::HouseAdNetwork::kAutoCloseSeconds - 0.5f);
    EXPECT_TRUE(world.HouseAds().IsShowing());
    EXPECT_EQ(world.log().Count("Scene \"Survival\" loaded"), loads);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(world.HouseAds().IsShowing());
    EXPECT_EQ(world.engine().time().TimeScale(), 1.0f);
    EXPECT_EQ(world.log().Count("Scene \"Survival\" loaded"), loads + 1);
}

TEST(SurvivalAdsTest, ClosingTheCardResumesTheGame) {
    ServicesWorld world(Store::Amazon);
    world.StartSurvival();
    world.StepSeconds(2.0f);
    GameModel::DamagePlayer(2.0f);
    world.StepSeconds(0.75f);
    ASSERT_EQ(world.HouseAds().Showing(), game::AdNetwork::Chartboost);
    world.Tap("HouseAd/Card/ButtonClose");
    EXPECT_FALSE(world.HouseAds().IsShowing());
    EXPECT_EQ(world.engine().time().TimeScale(), 1.0f);
}

TEST(SurvivalAdsTest, PausingShowsThePrivacyBannerOnThePausePanel) {
    ServicesWorld world;
    world.StartSurvival();
    ASSERT_TRUE(game::PrivacyPolicy::Instance);
    world.Tap("Canvas/Game/ButtonPause");
    EXPECT_TRUE(world.IsShown("Canvas/GamePause"));
    EXPECT_TRUE(world.IsShown("Canvas/GamePause/PrivacyBanner"));
    world.Tap("Canvas/GamePause/PrivacyBanner");
    EXPECT_TRUE(world.IsShown("PrivacyCanvas/PrivacyPanel"));
    world.Tap("PrivacyCanvas/PrivacyPanel/Card/ButtonClose");
    world.Tap("Canvas/GamePause/ButtonResume");
    EXPECT_FALSE(world.IsShown("Canvas/GamePause/PrivacyBanner"));
}

} // namespace
} // namespace game_tests
