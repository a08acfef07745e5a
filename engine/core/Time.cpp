/*
 * Advances the clocks by one frame; negative steps count as zero, and the time scale slows only
 * game and scene time.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta_ = unscaledDelta < 0.0f ? 0.0f : unscaledDelta;
    deltaTime_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    gameTime_ += deltaTime_;
    sceneTime_ += deltaTime_;
    ++frameCount_;
}

} // namespace engine
