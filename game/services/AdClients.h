#pragma once

#include <string_view>

namespace game {

// The client SDK calls the game makes of each ad network, and nothing more, so that a phone
// build swaps the networks behind them without touching the scheduling code.

// The engine maker's ad service.
class EngineAdsClient {
public:
    virtual ~EngineAdsClient() = default;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsReady() = 0;
    virtual void Show() = 0;
};

// The engine's analytics service, used only for its tracking switch.
class AnalyticsTrackingClient {
public:
    virtual ~AnalyticsTrackingClient() = default;
    virtual void SetLimitUserTracking(bool limit) = 0;
};

class AppLovinClient {
public:
    virtual ~AppLovinClient() = default;
    virtual void InitializeSdk() = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    // The SDK takes these two settings as the texts "true" and "false".
    virtual void SetHasUserConsent(std::string_view consent) = 0;
    virtual void SetIsAgeRestrictedUser(std::string_view restricted) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasPreloadedInterstitial() = 0;
    virtual void ShowPreloadedInterstitial() = 0;
};

enum class ChartboostDataUseConsent { NoBehavioral, Behavioral };

class ChartboostClient {
public:
    // The one location the game shows interstitials at.
    static constexpr std::string_view kDefaultLocation = "Default";

    virtual ~ChartboostClient() = default;
    virtual void StartWithAppId(std::string_view appId, std::string_view appSignature) = 0;
    virtual void RestrictDataCollection(bool restrict) = 0;
    virtual void SetPiDataUseConsent(ChartboostDataUseConsent consent) = 0;
    virtual void CacheInterstitial(std::string_view location) = 0;
    virtual bool HasInterstitial(std::string_view location) = 0;
    virtual void ShowInterstitial(std::string_view location) = 0;
};

// The three networks and the analytics switch, as the scheduling and consent code sees them.
struct AdClients {
    EngineAdsClient& engineAds;
    AnalyticsTrackingClient& analytics;
    AppLovinClient& appLovin;
    ChartboostClient& chartboost;
};

// The tracking settings of every network: allowed, or restricted for a player who opted out
// (and for everyone until the consent dialog has run).
void ApplyTrackingConsent(const AdClients& clients, bool trackingAllowed);

} // namespace game
