#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

class BlinkImageSequenceEye;

// Blinks a face's eyes together now and then: every blink comes between half the longest
// interval (rounded down) and the longest interval after the previous one.
class BlinksImageSequenceController final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void Update() override;

    float TimeToNextBlink() const { return timeToNextBlink_; }

private:
    void DrawNextBlink();

    std::vector<engine::Handle<BlinkImageSequenceEye>> _blinks;
    float _maxInterval = 5.0f;
    float timeToNextBlink_ = 5.0f;
    float elapsed_ = 0.0f;
};

} // namespace game
