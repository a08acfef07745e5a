#pragma once

#include "engine/animation/AnimationClip.h"

#include <vector>

namespace engine {

// How far a clip has played, in seconds since it started (not wrapped, so a looping clip's time
// keeps growing), and which of its events were passed on the way.
class Playhead {
public:
    // Starts over at `elapsed`; events at exactly that time fire on the next advance.
    void Restart(float elapsed = 0.0f);
    // Moves on by `delta` seconds and appends the clip's events passed, in order. Events of a
    // loop fire on every lap, for at most a few laps per call.
    void Advance(const AnimationClip& clip, float delta, std::vector<ClipEvent>& passed);

    float Elapsed() const { return elapsed_; }
    // The time within the clip to sample: wrapped for a loop, held at the end otherwise.
    float ClipTime(const AnimationClip& clip) const;
    // A clip that plays once has come to its end.
    bool AtEnd(const AnimationClip& clip) const;

private:
    float elapsed_ = 0.0f;
    bool fresh_ = true;
};

} // namespace engine
