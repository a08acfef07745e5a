/*
 * Starts the advert networks once per run and picks which of them shows a full-screen advert at
 * game over. Start() initialises them when the shared InterstitialState says this has not happened
 * yet, then asks for adverts; Initialize() draws one of two accounts and keeps it in that state.
 * ShowInterstial() counts requests there, asks the networks what is ready and hands over to the
 * first in a fixed order. ShowAppLovin() and ShowChartboost() request the next advert right after
 * showing one. On the Amazon build only Chartboost shows adverts here.
 */
#include "game/services/InterstitialIntegration.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Calendar.h"
#include "game/model/GameModel.h"
#include "game/services/AdClients.h"
#include "game/services/GameServices.h"

namespace game {

namespace {

constexpr float kAppLovinAccount2Below = 0.3f;
constexpr float kAmazonAccount2Below = 0.4f;
// Adverts run only from September 2018 on.
constexpr int kLastYearWithoutAds = 2018;
constexpr int kLastMonthWithoutAds = 8;

std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

void Log(engine::Engine& engine, std::string_view line) {
    engine.log().Write(line);
}

} // namespace

void InterstitialIntegration::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<InterstitialIntegration>("InterstitialIntegration")
        .Method("ShowInterstitialChartboost1",
                &InterstitialIntegration::ShowInterstitialChartboost1)
        .Method("CacheInterstitialChartboost",
                &InterstitialIntegration::CacheInterstitialChartboost);
}

bool InterstitialIntegration::AdsActiveToday(engine::Engine& engine) {
    const engine::CalendarDate today = engine.GetSubsystem<engine::Calendar>().Today();
    return today.year > kLastYearWithoutAds || today.month > kLastMonthWithoutAds;
}

void InterstitialIntegration::Start() {
    engine::Engine& engine = this->engine();
    if (!AdsActiveToday(engine)) {
        return;
    }
    GameServices& services = GameServices::Of(engine);
    // The flag lives in the services and not in this component, so the start in a later scene
    // skips the level test and the set-up and goes straight to requesting adverts.
    if (!services.Interstitials().initialized) {
        // Level 60 still initialises and level 61 does not. The flag then stays false, so the next
        // start tests the level again.
        if (GameModel::PlayerLevel() > kMaxPlayerLevel) {
            return;
        }
        Initialize(engine);
    }
    const AdClients ads = services.Ads();
    ads.chartboost.CacheInterstitial(ChartboostClient::kDefaultLocation);
    if (!GameModel::IsAmazonStore) {
        ads.appLovin.PreloadInterstitial();
    }
    Log(engine, "ADS ReturnedFromGame = False");
}

void InterstitialIntegration::Initialize(engine::Engine& engine) {
    GameServices& services = GameServices::Of(engine);
    InterstitialState& state = services.Interstitials();
    const AdClients ads = services.Ads();
    const float draw = engine.random().Value();
    bool account2 = false;
    if (GameModel::IsAmazonStore) {
        account2 = draw <= kAmazonAccount2Below;
    } else {
        ads.appLovin.InitializeSdk();
        account2 = draw <= kAppLovinAccount2Below;
    }
    // The account has to be stored before the calls below, which read its ids and keys, and before
    // any log line that uses its label.
    state.account = services.Deployment().accounts[account2 ? 1 : 0];

    // Tracking is disallowed before Engine Ads and Chartboost are started, so neither starts ahead
    // of this call.
    ApplyTrackingConsent(ads, false);

    ads.engineAds.Initialize(state.account.engineAdsGameId, false);
    ads.chartboost.StartWithAppId(state.account.chartboostAppId,
                                  state.account.chartboostAppSignature);
    state.initialized = true;
    if (!GameModel::IsAmazonStore) {
        ads.appLovin.InitializeSdk();
        ads.appLovin.SetSdkKey(state.account.appLovinSdkKey);
    }
    Log(engine, "ADS inited " + state.account.label);
}

// Static, so it reaches the engine through GameModel and not through a component.
void InterstitialIntegration::ShowInterstial() {
    engine::Engine& engine = GameModel::BoundEngine();
    if (!AdsActiveToday(engine)) {
        return;
    }
    GameServices& services = GameServices::Of(engine);
    InterstitialState& state = services.Interstitials();
    state.gameOverCounter += 1;
    if (!GameModel::IsAmazonStore) {
        // Calls 1 and 2 are only counted and logged; call 3 resets the counter and goes on. The
        // reset comes before the networks are asked, so an attempt that finds no advert still uses
        // up its round of three. The Amazon build skips this test and tries at each request.
        if (state.gameOverCounter < kGameOversPerAttempt) {
            Log(engine, "ADS Don't display Interstitial");
            return;
        }
        state.gameOverCounter = 0;
    }
    Log(engine, "ADS ShowInterstialGameOverSurvival");

    const AdClients ads = services.Ads();
    const bool chartboostReady = ads.chartboost.HasInterstitial(ChartboostClient::kDefaultLocation);
    Log(engine, "ADS hasCachedChartboost = " + std::string(TrueFalse(chartboostReady)));
    // The short circuit means AppLovin is not asked on the Amazon build, where the log line then
    // reads False.
    const bool appLovinReady = !GameModel::IsAmazonStore && ads.appLovin.HasPreloadedInterstitial();
    Log(engine, "ADS hasCachedApplovin = " + std::string(TrueFalse(appLovinReady)));

    // Engine Ads goes first, then AppLovin, then Chartboost. With none ready, nothing shows and no
    // new advert is requested here.
    if (!GameModel::IsAmazonStore && ads.engineAds.IsReady()) {
        ads.engineAds.Show();
    } else if (!GameModel::IsAmazonStore && appLovinReady) {
        ShowAppLovin(engine);
    } else if (chartboostReady) {
        ShowChartboost(engine);
    }
}

void InterstitialIntegration::ShowAppLovin(engine::Engine& engine) {
    if (GameModel::IsAmazonStore) {
        return;
    }
    GameServices& services = GameServices::Of(engine);
    Log(engine, "ADS Show " + services.Interstitials().account.label + " Applovin ad!");
    const AdClients ads = services.Ads();
    // In the editor nothing is shown, but the log line above and the request for the next advert
    // below still happen.
    if (!engine.config().editor) {
        ads.appLovin.ShowPreloadedInterstitial();
    }
    ads.appLovin.PreloadInterstitial();
}

void InterstitialIntegration::ShowChartboost(engine::Engine& engine) {
    GameServices& services = GameServices::Of(engine);
    Log(engine, "ADS Show " + services.Interstitials().account.label + " ChartboostAndroid!");
    const AdClients ads = services.Ads();
    if (!engine.config().editor) {
        ads.chartboost.ShowInterstitial(ChartboostClient::kDefaultLocation);
    }
    ads.chartboost.CacheInterstitial(ChartboostClient::kDefaultLocation);
}

// Goes past the date test, the counter and the readiness check of ShowInterstial().
void InterstitialIntegration::ShowInterstitialChartboost1() {
    ShowChartboost(engine());
}

void InterstitialIntegration::CacheInterstitialChartboost() {
    GameServices::Of(engine()).Ads().chartboost.CacheInterstitial(
        ChartboostClient::kDefaultLocation);
}

} // namespace game
