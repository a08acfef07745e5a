/*
 * Simulates the ad networks with the game's own cards. Each network has an inventory slot that
 * goes from initialised to loading to ready; Load starts a countdown, Tick finishes it and Show
 * spends the advert. Only one card is open at a time across all networks, and the game's time
 * stands still meanwhile. Close, reached from the card's button or from Tick, removes the card and
 * restores the time scale.
 */
#include "game/services/HouseAdNetwork.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "game/services/HouseAdCard.h"

namespace game {

namespace {

// The views point at string literals, which live for the whole program, so nothing is copied.
struct CardText {
    std::string_view title;
    std::string_view message;
};

// What our adverts promote: the game's own modes and levels.
constexpr std::array kCards{
    CardText{"SURVIVAL", "Both gangs, one yard. How long can you last?"},
    CardText{"LEVELS", "Fifteen hand-built levels wait for you."},
    CardText{"LEVEL 5", "Clear the yard or reach the finish zone."},
    CardText{"SPECIAL CHARACTERS", "Play the zombie, the robot or the superhero."},
};

} // namespace

std::string_view NetworkName(AdNetwork network) {
    switch (network) {
    case AdNetwork::EngineAds:
        return "EngineAds";
    case AdNetwork::AppLovin:
        return "AppLovin";
    case AdNetwork::Chartboost:
        return "Chartboost";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "";
}

HouseAdNetwork::HouseAdNetwork(engine::Engine& engine)
    : engine_(engine) {}

void HouseAdNetwork::Record(AdNetwork network, std::string_view call) {
    // Gives entries such as "AppLovin.InitializeSdk", in the order the calls were made.
    calls_.push_back(std::string(NetworkName(network)) + "." + std::string(call));
}

void HouseAdNetwork::RecordAnalytics(std::string_view call) {
    calls_.push_back("Analytics." + std::string(call));
}

void HouseAdNetwork::Initialize(AdNetwork network) {
    Slot(network).initialized = true;
}

void HouseAdNetwork::Load(AdNetwork network) {
    Inventory& slot = Slot(network);
    // A repeated request while an advert is loading or ready is ignored, so it neither restarts
    // the countdown nor stacks up a second advert.
    if (slot.initialized && !slot.ready && !slot.loadingLeft) {
        slot.loadingLeft = kLoadSeconds;
    }
}

void HouseAdNetwork::Show(AdNetwork network) {
    Inventory& slot = Slot(network);
    // Refusing while a card is open also protects the saved time scale: a second card would save
    // the zero set by the first.
    if (!slot.ready || showing_) {
        return;
    }
    slot.ready = false;
    OpenCard(network);
}

void HouseAdNetwork::OpenCard(AdNetwork network) {
    const CardText& text = kCards[nextCard_];
    // The cards rotate across all networks together: with four of them, index 3 leads back to 0.
    nextCard_ = (nextCard_ + 1) % kCards.size();
    engine::GameObject* card =
        engine_.GetSubsystem<engine::Resources>().Instantiate(kCardTemplate, engine::Vec3(0.0f));
    // Leaving before showing_ and the time scale are touched means a missing card never freezes
    // the game.
    if (card == nullptr) {
        return;
    }
    if (HouseAdCard* view = card->GetComponent<HouseAdCard>()) {
        view->Fill(text.title, text.message,
                   std::string("Ad by ") + std::string(NetworkName(network)) +
                       (trackingLimited_ ? " - not personalised" : " - personalised"));
    }
    card_ = card;
    showing_ = network;
    shownFor_ = 0.0f;
    // Saved before it is zeroed, so Close can return to a speed other than 1 if the game was
    // running at one.
    timeScaleBefore_ = engine_.time().TimeScale();
    engine_.time().SetTimeScale(0.0f);
    engine_.log().Write("House ad: " + std::string(NetworkName(network)) + " shows \"" +
                        std::string(text.title) + "\"");
}

void HouseAdNetwork::Close() {
    // Makes a second call harmless, for example when the button and the timeout both ask to close.
    if (!showing_) {
        return;
    }
    // Copied out because showing_ is cleared next, while the reload below still needs to know the
    // network.
    const AdNetwork closed = *showing_;
    showing_.reset();
    if (engine::GameObject* card = card_.Get()) {
        engine_.Destroy(*card);
    }
    card_.Reset();
    engine_.time().SetTimeScale(timeScaleBefore_);
    // The engine's ad service loads its next advert by itself once one was shown.
    if (closed == AdNetwork::EngineAds) {
        Load(AdNetwork::EngineAds);
    }
}

// Expects real elapsed seconds, since the card stops scaled time.
void HouseAdNetwork::Tick(float unscaledDelta) {
    for (Inventory& slot : inventory_) {
        if (slot.loadingLeft) {
            *slot.loadingLeft -= unscaledDelta;
            // A load finishes on the first tick at or past zero, so a long frame cannot skip it.
            if (*slot.loadingLeft <= 0.0f) {
                slot.loadingLeft.reset();
                slot.ready = true;
            }
        }
    }
    if (showing_) {
        shownFor_ += unscaledDelta;
        // The card may also vanish without Close, by being destroyed elsewhere; closing here then
        // still restores the time scale.
        if (shownFor_ >= kAutoCloseSeconds || !card_) {
            Close();
        }
    }
}

} // namespace game
