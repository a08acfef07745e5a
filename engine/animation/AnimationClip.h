#pragma once

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WrapMode {
    // Plays to the end, then stops and rewinds to the start.
    Once,
    // Starts again from the beginning at the end, for as long as it plays.
    Loop,
};

// Keyframed values of one kind, sampled by linear interpolation and held before the first and
// after the last key.
template <class T>
class KeyTrack {
public:
    struct Key {
        float time;
        T value;
    };

    bool Empty() const { return keys_.empty(); }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    // Keys must come in order of time.
    void Add(float time, T value) { keys_.push_back({time, std::move(value)}); }
    // Interpolates with `blend(a, b, fraction)`.
    template <class Blend>
    T Sample(float time, Blend blend) const;

private:
    std::vector<Key> keys_;
};

// The keyframes of one transform, found by its path below the animated object ("" for the
// object itself).
struct TransformCurves {
    std::string path;
    KeyTrack<Vec3> position;
    KeyTrack<Quat> rotation;
    KeyTrack<Vec3> scale;
    KeyTrack<bool> active;

    float EndTime() const;
};

// A call of a component method by name on the animated object at a time of the clip.
struct ClipEvent {
    float time = 0.0f;
    std::string method;
    MethodArg arg;
};

// A piece of animation as content stores it, in assets/<path>.json:
//
//   { "length": 0.8, "wrap": "Loop",
//     "curves": [ { "path": "Hips/Spine",
//                   "position": [[0, [0, 1, 0]], [0.4, [0, 1.1, 0]]],
//                   "rotation": [[0, [0, 0, 0]], [0.4, [10, 0, 0]]],      (Euler degrees)
//                   "scale":    [[0, [1, 1, 1]]],
//                   "active":   [[0, true], [0.6, false]] } ],
//     "events": [ { "time": 0.8, "method": "ShootStop" } ] }      ("arg" optional)
//
// "length" defaults to the last key or event; "wrap" to "Once". Every channel is optional and
// only the channels a curve has are written. Rotations blend along the shortest arc.
class AnimationClip {
public:
    // Throws ContentError naming what is wrong.
    static AnimationClip FromJson(const nlohmann::json& document);

    float Length() const { return length_; }
    WrapMode Wrap() const { return wrap_; }
    const std::vector<TransformCurves>& Curves() const { return curves_; }
    // In order of time.
    const std::vector<ClipEvent>& Events() const { return events_; }

    // Builders for clips made in code.
    void SetLength(float seconds) { length_ = seconds; }
    void SetWrap(WrapMode wrap) { wrap_ = wrap; }
    TransformCurves& AddCurves(std::string path);
    void AddEvent(ClipEvent event);

private:
    float length_ = 0.0f;
    WrapMode wrap_ = WrapMode::Once;
    std::vector<TransformCurves> curves_;
    std::vector<ClipEvent> events_;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

template <class T>
template <class Blend>
T KeyTrack<T>::Sample(float time, Blend blend) const {
    // Written so that a NaN time holds the first key instead of searching before it.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    const auto next = std::partition_point(keys_.begin(), keys_.end(),
                                           [time](const Key& key) { return key.time <= time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float fraction = span > 0.0f ? (time - a.time) / span : 1.0f;
    return blend(a.value, b.value, fraction);
}

} // namespace engine
