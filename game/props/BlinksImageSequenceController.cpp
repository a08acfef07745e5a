/*
 * Waits a random time, plays all assigned eyes in the same frame and draws the next wait. The
 * single timer here keeps the eyes together; each eye then runs its own sequence.
 */
#include "game/props/BlinksImageSequenceController.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/props/BlinkImageSequenceEye.h"

#include <cmath>

namespace game {

void BlinksImageSequenceController::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<BlinksImageSequenceController>("BlinksImageSequenceController")
        .Field("_blinks", &BlinksImageSequenceController::_blinks)
        .Field("_maxInterval", &BlinksImageSequenceController::_maxInterval);
}

void BlinksImageSequenceController::Start() {
    DrawNextBlink();
}

void BlinksImageSequenceController::Update() {
    elapsed_ += engine().time().DeltaTime();
    if (elapsed_ <= timeToNextBlink_) {
        return;
    }
    for (const auto& eye : _blinks) {
        if (eye) {
            eye->Play();
        }
    }
    DrawNextBlink();
}

void BlinksImageSequenceController::DrawNextBlink() {
    elapsed_ = 0.0f;
    // With the default of 5, floor(2.5) makes the wait 2 to 5 seconds; a longest interval of 1.5
    // gives a lower bound of 0.
    timeToNextBlink_ = engine().random().Range(std::floor(_maxInterval * 0.5f), _maxInterval);
}

} // namespace game
