/*
 * Moves a clip's elapsed time forward and collects the events crossed on each step. The elapsed
 * time is kept unwrapped; ClipTime wraps or holds it only when a sample time is asked for, so the
 * same number serves event detection, sampling and the end test.
 */
#include "engine/animation/Playhead.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bounds the work of one long step: if it spans more laps, only the last four are searched for
// events.
constexpr int kMaxLapsPerAdvance = 4;

// A loop of zero length counts as no loop, which keeps the divisions in Advance and the fmod in
// ClipTime away from a zero divisor.
bool IsLoop(const AnimationClip& clip) {
    return clip.Wrap() == WrapMode::Loop && clip.Length() > 0.0f;
}

} // namespace

void Playhead::Restart(float elapsed) {
    // A start time computed from a zero-length or endless clip can be NaN or infinite.
    elapsed_ = std::isfinite(elapsed) ? std::max(elapsed, 0.0f) : 0.0f;
    // Closes the next range at its start, so an event at time 0 is not missed. Later ranges are
    // open there, or an event on the boundary would fire twice.
    fresh_ = true;
}

void Playhead::Advance(const AnimationClip& clip, float delta, std::vector<ClipEvent>& passed) {
    // Returning before fresh_ is cleared keeps a start event pending through frames of zero time.
    if (delta <= 0.0f) {
        return;
    }
    const float from = elapsed_;
    const float to = elapsed_ + delta;
    const bool includeFrom = fresh_;
    elapsed_ = to;
    fresh_ = false;

    const auto inRange = [&](float time) {
        return (time > from || (includeFrom && time == from)) && time <= to;
    };
    if (!IsLoop(clip)) {
        for (const ClipEvent& event : clip.Events()) {
            if (event.time <= clip.Length() && inRange(event.time)) {
                passed.push_back(event);
            }
        }
        return;
    }
    // Lap numbers in double: a very short loop passes more laps than an int holds.
    const double length = clip.Length();
    const double lastLap = std::floor(to / length);
    // With length 1, a step from 0.5 to 10.2 has last lap 10; the first is raised from 0 to 7, so
    // laps 7 to 10 are searched.
    const double firstLap = std::max(std::floor(from / length), lastLap - (kMaxLapsPerAdvance - 1));
    const int laps = static_cast<int>(std::min(lastLap - firstLap + 1.0, 1.0 * kMaxLapsPerAdvance));
    for (int i = 0; i < laps; ++i) {
        const double lapStart = (firstLap + i) * length;
        for (const ClipEvent& event : clip.Events()) {
            if (event.time <= length && inRange(static_cast<float>(lapStart + event.time))) {
                passed.push_back(event);
            }
        }
    }
}

float Playhead::ClipTime(const AnimationClip& clip) const {
    if (IsLoop(clip)) {
        return std::fmod(elapsed_, clip.Length());
    }
    return std::min(elapsed_, clip.Length());
}

bool Playhead::AtEnd(const AnimationClip& clip) const {
    return clip.Wrap() == WrapMode::Once && elapsed_ >= clip.Length();
}

} // namespace engine
