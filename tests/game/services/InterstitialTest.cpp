/*
 * Checks what the advert component tells the networks at start-up, which game overs lead to an
 * attempt and which network then shows its advert. A test adds InterstitialIntegration to an
 * object, steps the world so that it starts, and calls ShowInterstial once per game over. Results
 * are read from the "ADS" log lines and from the house network's record of calls. The drawn
 * account and the game over counter sit in the world's services, not in the component, so a second
 * start-up finds what the first one left.
 */
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/ServicesWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::AdNetwork;
using game::GameModel;
using game::InterstitialIntegration;
using Lines = std::vector<std::string>;

// These texts are compared exactly with the log, spelling included, so they have to change
// together with the component's messages.
const std::string kSkip = "ADS Don't display Interstitial";
const std::string kAttempt = "ADS ShowInterstialGameOverSurvival";

class InterstitialTest : public ::testing::Test {
protected:
    explicit InterstitialTest(Store store = Store::GooglePlay, bool editor = false)
        : world(store, editor ? InEditor() : GameWorldOptions()) {}

    // A scene start-up of the component, and time for the networks to load their adverts.
    void StartUp() {
        world.engine().CreateObject("Ads").AddComponent<InterstitialIntegration>();
        world.Step();
        // The extra 0.1 second puts the clock clearly past the loading time, so every network that
        // was asked has its advert.
        world.StepSeconds(game::HouseAdNetwork::kLoadSeconds + 0.1f);
    }
    // The lines one game over's request adds.
    Lines GameOver() {
        // Remembers how many lines there were and returns only those after them, so start-up lines
        // and earlier game overs stay out of the comparison.
        const std::size_t before = world.AdLines().size();
        InterstitialIntegration::ShowInterstial();
        // Kept in one local so that both iterators below belong to the same container.
        const Lines all = world.AdLines();
        return Lines(all.begin() + static_cast<long>(before), all.end());
    }
    const std::string& Label() { return world.Services().Interstitials().account.label; }

    ServicesWorld world;
};

class AmazonInterstitialTest : public InterstitialTest {
protected:
    AmazonInterstitialTest()
        : InterstitialTest(Store::Amazon) {}
};

TEST_F(InterstitialTest, StartUpInitialisesTheNetworksOnceWithTheDrawnAccount) {
    StartUp();
    // The account is drawn from two, so either label is right; the later expectations are built
    // from the one actually drawn.
    ASSERT_TRUE(Label() == "YardA" || Label() == "YardB") << Label();
    EXPECT_EQ(world.AdLines(), (Lines{"ADS inited " + Label(), "ADS ReturnedFromGame = False"}));
    const game::AdAccount& account = world.Services().Interstitials().account;
    // Privacy settings before any network starts; AppLovin's SDK once before the draw and
    // again with its key after.
    EXPECT_EQ(world.HouseAds().Calls(),
              (Lines{"AppLovin.InitializeSdk", "Analytics.SetLimitUserTracking true",
                     "Chartboost.RestrictDataCollection true",
                     "Chartboost.SetPiDataUseConsent NoBehavioral",
                     "AppLovin.SetHasUserConsent false", "AppLovin.SetIsAgeRestrictedUser true",
                     "EngineAds.Initialize " + account.engineAdsGameId + " false",
                     "Chartboost.StartWithAppId " + account.chartboostAppId + " " +
                         account.chartboostAppSignature,
                     "AppLovin.InitializeSdk", "AppLovin.SetSdkKey " + account.appLovinSdkKey,
                     "Chartboost.CacheInterstitial Default", "AppLovin.PreloadInterstitial"}));

    // A later scene's start-up only asks for adverts again.
    const std::size_t calls = world.HouseAds().Calls().size();
    // Adds a second component to the same world, as a later scene would. The log grows from two
    // lines to three because the "inited" line is not repeated.
    StartUp();
    EXPECT_EQ(world.AdLines().size(), 3u);
    EXPECT_EQ(world.AdLines().back(), "ADS ReturnedFromGame = False");
    const Lines& all = world.HouseAds().Calls();
    EXPECT_EQ(Lines(all.begin() + static_cast<long>(calls), all.end()),
              (Lines{"Chartboost.CacheInterstitial Default", "AppLovin.PreloadInterstitial"}));
}

// The first two game overs only count and the third one tries; after it the count begins again, so
// the fourth and fifth are skipped.
TEST_F(InterstitialTest, GooglePlayTriesEveryThirdGameOverAndTheEngineServiceGoesFirst) {
    StartUp();
    EXPECT_EQ(GameOver(), Lines{kSkip});
    EXPECT_EQ(GameOver(), Lines{kSkip});
    // All three networks have an advert: the engine's ad service wins over AppLovin.
    EXPECT_EQ(GameOver(),
              (Lines{kAttempt, "ADS hasCachedChartboost = True", "ADS hasCachedApplovin = True"}));
    // The engine's service writes no "ADS Show" line of its own, so the showing network is the
    // evidence that it was chosen.
    EXPECT_EQ(world.HouseAds().Showing(), AdNetwork::EngineAds);
    EXPECT_EQ(GameOver(), Lines{kSkip});
    EXPECT_EQ(GameOver(), Lines{kSkip});
}

TEST_F(InterstitialTest, AppLovinShowsWhenTheEngineServiceHasNothingThenPreloadsTheNext) {
    StartUp();
    // Showing and closing the advert by hand uses it up. No time passes afterwards, so the
    // engine's service has nothing ready when the third game over comes.
    world.HouseAds().Show(AdNetwork::EngineAds);
    world.HouseAds().Close();
    GameOver();
    GameOver();
    EXPECT_EQ(GameOver(),
              (Lines{kAttempt, "ADS hasCachedChartboost = True", "ADS hasCachedApplovin = True",
                     "ADS Show " + Label() + " Applovin ad!"}));
    EXPECT_EQ(world.HouseAds().Showing(), AdNetwork::AppLovin);
    const Lines appLovin = world.CallsOf("AppLovin.");
    // Pins the order of the last three calls: ask, show, then preload the next. Start-up alone
    // makes six AppLovin calls, so stepping back three stays inside the list.
    EXPECT_EQ(Lines(appLovin.end() - 3, appLovin.end()),
              (Lines{"AppLovin.HasPreloadedInterstitial", "AppLovin.ShowPreloadedInterstitial",
                     "AppLovin.PreloadInterstitial"}));
}

TEST_F(InterstitialTest, NothingReadyPassesSilentlyAndTheCountStartsAgain) {
    world.engine().CreateObject("Ads").AddComponent<InterstitialIntegration>();
    world.Step(); // asked, but nothing has loaded yet
    GameOver();
    GameOver();
    EXPECT_EQ(GameOver(), (Lines{kAttempt, "ADS hasCachedChartboost = False",
                                 "ADS hasCachedApplovin = False"}));
    EXPECT_FALSE(world.HouseAds().IsShowing());
    // An attempt that found no advert still ends the round of three; otherwise this game over
    // would try again.
    EXPECT_EQ(GameOver(), Lines{kSkip});
}

class EditorInterstitialTest : public InterstitialTest {
protected:
    EditorInterstitialTest()
        : InterstitialTest(Store::GooglePlay, true) {}
};

TEST_F(EditorInterstitialTest, ShowCallsAreSkippedAndTheNextAdvertIsStillAskedFor) {
    StartUp();
    // Uses up the engine's and AppLovin's adverts so that Chartboost is the only network left with
    // one.
    world.HouseAds().Show(AdNetwork::EngineAds);
    world.HouseAds().Close();
    world.HouseAds().Show(AdNetwork::AppLovin);
    world.HouseAds().Close();
    GameOver();
    GameOver();
    EXPECT_EQ(GameOver().back(), "ADS Show " + Label() + " ChartboostAndroid!");
    // In the editor the line about showing is logged although no advert appears, and Chartboost is
    // still asked to cache the next one.
    EXPECT_FALSE(world.HouseAds().IsShowing());
    EXPECT_EQ(world.CallsOf("Chartboost.").back(), "Chartboost.CacheInterstitial Default");
}

TEST_F(AmazonInterstitialTest, EveryGameOverAsksChartboostOnly) {
    StartUp();
    ASSERT_TRUE(Label() == "YardAmazonA" || Label() == "YardAmazonB") << Label();
    EXPECT_TRUE(world.CallsOf("AppLovin.InitializeSdk").empty());
    // The two blanks are intended: the Amazon accounts have an empty game id, which leaves nothing
    // between the separators.
    EXPECT_EQ(world.CallsOf("EngineAds.Initialize"), Lines{"EngineAds.Initialize  false"});
    EXPECT_EQ(GameOver(),
              (Lines{kAttempt, "ADS hasCachedChartboost = True", "ADS hasCachedApplovin = False",
                     "ADS Show " + Label() + " ChartboostAndroid!"}));
    world.HouseAds().Close();
    // The first game over used the cached advert and no time has passed to load another. The
    // attempt is still made, as Amazon has no skipped game overs.
    EXPECT_EQ(GameOver(), (Lines{kAttempt, "ADS hasCachedChartboost = False",
                                 "ADS hasCachedApplovin = False"}));
    // AppLovin hears only the privacy settings, which are the same on every build.
    for (const std::string& call : world.CallsOf("AppLovin.")) {
        EXPECT_TRUE(call.starts_with("AppLovin.Set")) << call;
    }
    // The engine's service is not even asked whether it has an advert on Amazon.
    EXPECT_TRUE(world.CallsOf("EngineAds.IsReady").empty());
}

TEST_F(InterstitialTest, APlayerAboveLevel60GetsNoNetworkInThisRun) {
    // Has to come before StartUp, because start-up is where the networks are initialised or left
    // alone.
    GameModel::SetPlayerLevel(61);
    StartUp();
    StartUp();
    EXPECT_TRUE(world.HouseAds().Calls().empty());
    EXPECT_TRUE(world.AdLines().empty());
    GameOver();
    GameOver();
    // Game overs are still counted and the third one still tries, but no network was started that
    // could have an advert.
    EXPECT_EQ(GameOver(), (Lines{kAttempt, "ADS hasCachedChartboost = False",
                                 "ADS hasCachedApplovin = False"}));
}

TEST_F(InterstitialTest, BeforeSeptember2018NothingHappensAndGameOversAreNotCounted) {
    struct Day {
        int year, month;
        bool active;
    };
    // Of these five dates only 2018-05 and 2018-08 are expected to be inactive; 2017-12 counts as
    // active.
    for (const Day day : {Day{2018, 5, false}, Day{2018, 8, false}, Day{2017, 12, true},
                          Day{2018, 9, true}, Day{2019, 1, true}}) {
        // A fresh world for each date starts the counter at 0, so one game over gives exactly 1 or
        // 0. The date is set before the component starts.
        ServicesWorld dated;
        dated.SetDate(day.year, day.month);
        dated.engine().CreateObject("Ads").AddComponent<InterstitialIntegration>();
        dated.Step();
        InterstitialIntegration::ShowInterstial();
        EXPECT_EQ(dated.AdLines().empty(), !day.active) << day.year << "-" << day.month;
        EXPECT_EQ(dated.Services().Interstitials().gameOverCounter, day.active ? 1 : 0);
    }
}

} // namespace
} // namespace game_tests
