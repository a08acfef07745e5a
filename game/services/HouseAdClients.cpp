/*
 * Answers the ad SDK calls by forwarding them to a shared HouseAdNetwork. Each method first
 * records the call with its arguments as text, then, where the call affects adverts, passes it on
 * as Initialize, Load, IsReady or Show for its own network. Settings such as keys and consent end
 * at the record, except the tracking limit, which the network also keeps. An advert has to be
 * initialised and loaded before it can be ready and shown.
 */
#include "game/services/HouseAdClients.h"

#include "engine/core/Log.h"

#include <string>

namespace game {

namespace {
constexpr AdNetwork kEngineAds = AdNetwork::EngineAds;
constexpr AdNetwork kAppLovin = AdNetwork::AppLovin;
constexpr AdNetwork kChartboost = AdNetwork::Chartboost;

// Puts a space before a word only once something has been joined, so {"CacheInterstitial",
// "Default"} gives "CacheInterstitial Default" with no space at either end.
std::string Words(std::initializer_list<std::string_view> words) {
    std::string joined;
    for (std::string_view word : words) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += word;
    }
    return joined;
}

std::string_view OnOff(bool value) {
    return value ? "true" : "false";
}
} // namespace

void HouseEngineAdsClient::Initialize(std::string_view gameId, bool testMode) {
    network_.Record(kEngineAds, Words({"Initialize", gameId, OnOff(testMode)}));
    // Must come before Load, which the network ignores for a slot that is not initialised.
    network_.Initialize(kEngineAds);
    // The engine's ad service loads adverts by itself from its initialisation on.
    network_.Load(kEngineAds);
}

bool HouseEngineAdsClient::IsReady() {
    // Queries are recorded as well as commands, so the record shows how often readiness was asked.
    network_.Record(kEngineAds, "IsReady");
    return network_.IsReady(kEngineAds);
}

void HouseEngineAdsClient::Show() {
    network_.Record(kEngineAds, "Show");
    network_.Show(kEngineAds);
}

// The limit goes three ways: to the call record, to the flag that words the card's footer, and to
// the log.
void HouseAnalyticsClient::SetLimitUserTracking(bool limit) {
    network_.RecordAnalytics(Words({"SetLimitUserTracking", OnOff(limit)}));
    network_.SetTrackingLimited(limit);
    log_.Write(limit ? "Analytics: user tracking limited" : "Analytics: user tracking allowed");
}

// Starts no load, unlike the engine ads client; an advert comes only after PreloadInterstitial.
void HouseAppLovinClient::InitializeSdk() {
    network_.Record(kAppLovin, "InitializeSdk");
    network_.Initialize(kAppLovin);
}

void HouseAppLovinClient::SetSdkKey(std::string_view key) {
    network_.Record(kAppLovin, Words({"SetSdkKey", key}));
}

void HouseAppLovinClient::SetHasUserConsent(std::string_view consent) {
    // The value is already the text "true" or "false", so it needs no OnOff.
    network_.Record(kAppLovin, Words({"SetHasUserConsent", consent}));
}

void HouseAppLovinClient::SetIsAgeRestrictedUser(std::string_view restricted) {
    network_.Record(kAppLovin, Words({"SetIsAgeRestrictedUser", restricted}));
}

void HouseAppLovinClient::PreloadInterstitial() {
    network_.Record(kAppLovin, "PreloadInterstitial");
    // Returns at once; the advert becomes ready later, as the network's Tick counts the load down.
    network_.Load(kAppLovin);
}

bool HouseAppLovinClient::HasPreloadedInterstitial() {
    network_.Record(kAppLovin, "HasPreloadedInterstitial");
    return network_.IsReady(kAppLovin);
}

void HouseAppLovinClient::ShowPreloadedInterstitial() {
    network_.Record(kAppLovin, "ShowPreloadedInterstitial");
    // The network does nothing if no advert is ready or a card is already open, yet the call has
    // been recorded.
    network_.Show(kAppLovin);
}

void HouseChartboostClient::StartWithAppId(std::string_view appId, std::string_view appSignature) {
    // Both credentials appear only in the record; initialisation depends on the network alone.
    network_.Record(kChartboost, Words({"StartWithAppId", appId, appSignature}));
    network_.Initialize(kChartboost);
}

void HouseChartboostClient::RestrictDataCollection(bool restrict) {
    network_.Record(kChartboost, Words({"RestrictDataCollection", OnOff(restrict)}));
}

void HouseChartboostClient::SetPiDataUseConsent(ChartboostDataUseConsent consent) {
    network_.Record(
        kChartboost,
        Words({"SetPiDataUseConsent",
               consent == ChartboostDataUseConsent::NoBehavioral ? "NoBehavioral" : "Behavioral"}));
}

// The location is recorded but does not select an advert: the network keeps one slot per network,
// so all locations share it.
void HouseChartboostClient::CacheInterstitial(std::string_view location) {
    network_.Record(kChartboost, Words({"CacheInterstitial", location}));
    network_.Load(kChartboost);
}

bool HouseChartboostClient::HasInterstitial(std::string_view location) {
    network_.Record(kChartboost, Words({"HasInterstitial", location}));
    return network_.IsReady(kChartboost);
}

void HouseChartboostClient::ShowInterstitial(std::string_view location) {
    network_.Record(kChartboost, Words({"ShowInterstitial", location}));
    network_.Show(kChartboost);
}

} // namespace game
