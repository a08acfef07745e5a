/*
 * Implements the abstract ad-client interfaces on top of one HouseAdNetwork, so that callers
 * holding an AdClients need not know what serves them. The clients keep no advert state
 * themselves: readiness, loading and the open card live in the network they share.
 */
#pragma once

#include "game/services/AdClients.h"
#include "game/services/HouseAdNetwork.h"

namespace engine {
class Log;
}

namespace game {

// The desktop build's ad clients: each serves its network's calls from the house-ad network.

class HouseEngineAdsClient final : public EngineAdsClient {
public:
    // The network is held by reference and not owned, so it must outlive the client; GameServices
    // ensures this by declaring it ahead of the clients.
    explicit HouseEngineAdsClient(HouseAdNetwork& network)
        : network_(network) {}
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsReady() override;
    void Show() override;

private:
    HouseAdNetwork& network_;
};

// The tracking switch is logged, and the house network reads it for its cards.
class HouseAnalyticsClient final : public AnalyticsTrackingClient {
public:
    HouseAnalyticsClient(HouseAdNetwork& network, engine::Log& log)
        : network_(network)
        , log_(log) {}
    void SetLimitUserTracking(bool limit) override;

private:
    HouseAdNetwork& network_;
    // Borrowed like the network, and used when the tracking limit is set.
    engine::Log& log_;
};

// Loading is a separate step here: InitializeSdk alone never makes an interstitial ready,
// PreloadInterstitial must follow it.
class HouseAppLovinClient final : public AppLovinClient {
public:
    explicit HouseAppLovinClient(HouseAdNetwork& network)
        : network_(network) {}
    void InitializeSdk() override;
    void SetSdkKey(std::string_view key) override;
    void SetHasUserConsent(std::string_view consent) override;
    void SetIsAgeRestrictedUser(std::string_view restricted) override;
    void PreloadInterstitial() override;
    bool HasPreloadedInterstitial() override;
    void ShowPreloadedInterstitial() override;

private:
    HouseAdNetwork& network_;
};

// Follows the same order of start, cache and show, with a location argument that affects just the
// recorded text.
class HouseChartboostClient final : public ChartboostClient {
public:
    explicit HouseChartboostClient(HouseAdNetwork& network)
        : network_(network) {}
    void StartWithAppId(std::string_view appId, std::string_view appSignature) override;
    void RestrictDataCollection(bool restrict) override;
    void SetPiDataUseConsent(ChartboostDataUseConsent consent) override;
    void CacheInterstitial(std::string_view location) override;
    bool HasInterstitial(std::string_view location) override;
    void ShowInterstitial(std::string_view location) override;

private:
    HouseAdNetwork& network_;
};

} // namespace game
