#pragma once

#include "engine/core/Component.h"

namespace game {

// A fixed pickup point that keeps one pickup of its kind on offer. Present: a pickup is out and
// nothing happens. Waiting: after the pickup was touched, a countdown of 10 to 49 whole seconds
// runs; when it ends (and the kind allows it) a new pickup is offered.
class PickupSpawner : public engine::Component {
public:
    static constexpr int kMinWaitSeconds = 10;
    static constexpr int kMaxWaitSeconds = 49;

    // Called by the pickup whenever anything enters it; restarts the wait when already waiting.
    void StartEmpty();

    bool IsWaiting() const { return waiting_; }
    float Countdown() const { return _countdown; }

    void Start() override;
    void Update() override;

protected:
    // Puts a pickup out: spawns one or shows the one it keeps.
    virtual void Offer() = 0;
    // Whether an ended countdown may offer now; food waits for the player to be far away.
    virtual bool MayOffer() const { return true; }

    float _countdown = 0.0f;

private:
    void OfferNow();

    bool waiting_ = false;
};

} // namespace game
