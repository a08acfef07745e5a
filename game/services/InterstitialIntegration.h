#pragma once

#include "engine/core/Component.h"
#include "game/services/ServicesDeployment.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

struct AdClients;

// What the interstitial scheduling keeps for the whole run of the application.
struct InterstitialState {
    bool initialized = false;
    // ShowInterstial() calls since the last attempt to show (Google Play build).
    int gameOverCounter = 0;
    // The drawn account; its label names it in the log lines.
    AdAccount account;
};

// Decides when a full-screen advert shows and which network shows it. Its start-up (in every
// scene that holds it) initialises the networks once per run and asks them for an advert; the
// survival controller asks for an advert at game over through ShowInterstial().
class InterstitialIntegration final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Players past this level never see an advert.
    static constexpr int kMaxPlayerLevel = 60;
    // On Google Play every third game over tries to show one.
    static constexpr int kGameOversPerAttempt = 3;

    void Start() override;

    // The game-over request, subject to the schedule.
    static void ShowInterstial();
    // A Chartboost interstitial now, without the schedule.
    void ShowInterstitialChartboost1();
    void CacheInterstitialChartboost();

private:
    static bool AdsActiveToday(engine::Engine& engine);
    static void Initialize(engine::Engine& engine);
    static void ShowAppLovin(engine::Engine& engine);
    static void ShowChartboost(engine::Engine& engine);
};

} // namespace game
