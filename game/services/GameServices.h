#pragma once

#include "engine/core/Subsystem.h"
#include "game/services/AdClients.h"
#include "game/services/HouseAdClients.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/RatePrompt.h"
#include "game/services/ServicesDeployment.h"

namespace engine {
class Engine;
}

namespace game {

// The ads, consent and review services of one run of the application: the deployment
// settings, the ad clients (served on desktop by the house-ad network), the interstitial
// schedule's state, the rate prompt and the screenshot numbering. One per engine, which is one
// per process in the game; each test world starts from a fresh one.
class GameServices final : public engine::Subsystem {
public:
    explicit GameServices(engine::Engine& engine);

    static GameServices& Of(engine::Engine& engine);

    const ServicesDeployment& Deployment() const { return deployment_; }
    void SetDeployment(ServicesDeployment deployment) { deployment_ = std::move(deployment); }

    AdClients Ads() { return {engineAds_, analytics_, appLovin_, chartboost_}; }
    HouseAdNetwork& HouseAds() { return houseAds_; }
    InterstitialState& Interstitials() { return interstitials_; }
    RatePrompt& ReviewPrompt() { return ratePrompt_; }

    struct ScreenshotState {
        int counter = 0;
        float lastTime = 0.0f;
    };
    ScreenshotState& Screenshots() { return screenshots_; }

    void AfterLateUpdate() override;

private:
    engine::Engine& engine_;
    ServicesDeployment deployment_;
    HouseAdNetwork houseAds_;
    HouseEngineAdsClient engineAds_;
    HouseAnalyticsClient analytics_;
    HouseAppLovinClient appLovin_;
    HouseChartboostClient chartboost_;
    InterstitialState interstitials_;
    RatePrompt ratePrompt_;
    ScreenshotState screenshots_;
};

} // namespace game
