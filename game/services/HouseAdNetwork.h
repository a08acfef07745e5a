#pragma once

#include "engine/core/Handle.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

enum class AdNetwork { EngineAds, AppLovin, Chartboost };
std::string_view NetworkName(AdNetwork network);

// Our own ad network, which serves all three ad clients on desktop: its interstitial is a card
// the game draws, showing one of our modes or levels, with a close button; it closes by itself
// after a few seconds and pauses the game while it shows. An advert becomes ready a moment after
// it is asked for (as a real network loads one), and every call the game makes is kept in order,
// so tests read exactly what was asked of which network.
class HouseAdNetwork {
public:
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr float kAutoCloseSeconds = 5.0f;
    static constexpr std::string_view kCardTemplate = "Services/HouseAd";

    explicit HouseAdNetwork(engine::Engine& engine);

    // "Chartboost.CacheInterstitial Default", "AppLovin.SetHasUserConsent false", ...
    const std::vector<std::string>& Calls() const { return calls_; }
    void Record(AdNetwork network, std::string_view call);
    void RecordAnalytics(std::string_view call);

    void Initialize(AdNetwork network);
    // Starts loading an advert; nothing happens before the network is initialised or while one
    // is ready or loading.
    void Load(AdNetwork network);
    bool IsReady(AdNetwork network) const { return Slot(network).ready; }
    // Shows the ready advert of that network; nothing when none is ready or a card is up.
    void Show(AdNetwork network);

    bool IsShowing() const { return showing_.has_value(); }
    // The network whose card is up.
    std::optional<AdNetwork> Showing() const { return showing_; }
    void Close();

    // Cards use it to say whether their advert is personalised.
    void SetTrackingLimited(bool limited) { trackingLimited_ = limited; }
    bool TrackingLimited() const { return trackingLimited_; }

    // Loading and the automatic close count real time, so a paused game still gets its advert.
    void Tick(float unscaledDelta);

private:
    struct Inventory {
        bool initialized = false;
        bool ready = false;
        std::optional<float> loadingLeft;
    };

    Inventory& Slot(AdNetwork network) { return inventory_[static_cast<std::size_t>(network)]; }
    const Inventory& Slot(AdNetwork network) const {
        return inventory_[static_cast<std::size_t>(network)];
    }
    void OpenCard(AdNetwork network);

    engine::Engine& engine_;
    std::vector<std::string> calls_;
    std::array<Inventory, 3> inventory_{};
    std::optional<AdNetwork> showing_;
    engine::Handle<engine::GameObject> card_;
    float shownFor_ = 0.0f;
    float timeScaleBefore_ = 1.0f;
    std::size_t nextCard_ = 0;
    bool trackingLimited_ = false;
};

} // namespace game
