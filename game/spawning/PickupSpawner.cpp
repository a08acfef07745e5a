/*
 * Alternates between a pickup on offer and a timed wait, starting with an offer.
 */
#include "game/spawning/PickupSpawner.h"

#include "engine/core/Engine.h"

namespace game {

void PickupSpawner::StartEmpty() {
    _countdown = static_cast<float>(engine().random().Range(kMinWaitSeconds, kMaxWaitSeconds));
    waiting_ = true;
}

void PickupSpawner::Start() {
    OfferNow();
}

void PickupSpawner::Update() {
    if (!waiting_) {
        return;
    }
    _countdown -= engine().time().DeltaTime();
    // While MayOffer refuses, the countdown stays below zero and the question is repeated every
    // frame.
    if (_countdown < 0.0f && MayOffer()) {
        OfferNow();
    }
}

void PickupSpawner::OfferNow() {
    waiting_ = false;
    Offer();
}

} // namespace game
