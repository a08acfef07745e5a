/*
 * Parses an animation clip from JSON and keeps its events sorted by time. FromJson reads the wrap
 * mode, then the curves and events, and works out the length last because its default depends on
 * both. The Read helpers throw ContentError on input of the wrong shape, so a caller gets either a
 * complete clip or an exception.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/ContentError.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/MethodBinding.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

float ReadNumber(const json& value, std::string_view what) {
    if (!value.is_number()) {
        throw ContentError(std::string(what) + " must be a number");
    }
    try {
        return ContentFloat(value);
    } catch (const ContentError& error) {
        // Rethrown with the value's name in front, so the message says which number was wrong.
        throw ContentError(std::string(what) + ": " + error.what());
    }
}

Vec3 ReadVec3(const json& value) {
    if (!value.is_array() || value.size() != 3) {
        throw ContentError("expected [x, y, z]");
    }
    return {ReadNumber(value[0], "x"), ReadNumber(value[1], "y"), ReadNumber(value[2], "z")};
}

bool ReadBool(const json& value) {
    if (!value.is_boolean()) {
        throw ContentError("expected true or false");
    }
    return value.get<bool>();
}

// Reads [[time, value], ...] into `track`, converting each value with `read`.
template <class T, class Read>
void ReadKeys(const json& curve, std::string_view channel, KeyTrack<T>& track, Read read) {
    // A channel the curve does not mention leaves its track empty, which is not an error.
    const auto found = curve.find(channel);
    if (found == curve.end()) {
        return;
    }
    if (!found->is_array()) {
        throw ContentError(std::string(channel) + ": expected a list of [time, value] keys");
    }
    // Starting at zero also rejects a negative first time. Equal times pass and make a jump: with
    // keys at 0, 0.4, 0.4 and 0.8, sampling blends towards the second key until 0.4 and continues
    // from the third.
    float previous = 0.0f;
    for (const json& key : *found) {
        if (!key.is_array() || key.size() != 2) {
            throw ContentError(std::string(channel) + ": a key is [time, value]");
        }
        const float time = ReadNumber(key[0], "a key's time");
        if (time < previous) {
            throw ContentError(std::string(channel) + ": keys must be in order of time");
        }
        previous = time;
        track.Add(time, read(key[1]));
    }
}

TransformCurves ReadCurves(const json& curve) {
    if (!curve.is_object()) {
        throw ContentError("a curve is an object with a \"path\"");
    }
    TransformCurves curves;
    curves.path = ContentStringAt(curve, "path", "");
    ReadKeys(curve, "position", curves.position, ReadVec3);
    // Angles are converted key by key, so the track holds quaternions and sampling blends those,
    // not the angles.
    ReadKeys(curve, "rotation", curves.rotation,
             [](const json& value) { return EulerDegrees(ReadVec3(value)); });
    ReadKeys(curve, "scale", curves.scale, ReadVec3);
    ReadKeys(curve, "active", curves.active, ReadBool);
    return curves;
}

MethodArg ReadArg(const json& event) {
    const auto found = event.find("arg");
    // An event without "arg" gets a default-constructed MethodArg.
    if (found == event.end()) {
        return {};
    }
    try {
        return ContentMethodArg(*found);
    } catch (const ContentError& error) {
        throw ContentError(std::string("an event's \"arg\": ") + error.what());
    }
}

ClipEvent ReadEvent(const json& event) {
    // The order matters: indexing a const object with a key it lacks is not allowed, so contains
    // is asked first.
    if (!event.is_object() || !event.contains("method") || !event["method"].is_string()) {
        throw ContentError("an event is {\"time\": seconds, \"method\": name}");
    }
    // An event without a time fires at 0.
    return ClipEvent{ReadNumber(event.value("time", json(0.0)), "an event's time"),
                     event["method"].get<std::string>(), ReadArg(event)};
}

WrapMode ReadWrap(const json& document) {
    const std::string wrap = ContentStringAt(document, "wrap", "Once");
    if (wrap == "Once") {
        return WrapMode::Once;
    }
    if (wrap == "Loop") {
        return WrapMode::Loop;
    }
    throw ContentError("\"wrap\" is \"Once\" or \"Loop\", not \"" + wrap + "\"");
}

} // namespace

float TransformCurves::EndTime() const {
    // Empty tracks count as 0, so a curve without keys does not lengthen the clip.
    return std::max({position.EndTime(), rotation.EndTime(), scale.EndTime(), active.EndTime()});
}

AnimationClip AnimationClip::FromJson(const json& document) {
    if (!document.is_object()) {
        throw ContentError("an animation clip is a JSON object");
    }
    AnimationClip clip;
    clip.wrap_ = ReadWrap(document);
    for (const json& curve : ContentListAt(document, "curves")) {
        clip.curves_.push_back(ReadCurves(curve));
    }
    for (const json& event : ContentListAt(document, "events")) {
        clip.AddEvent(ReadEvent(event));
    }
    // Events are sorted, so the last one is the latest. With curves ending at 0.4 and an event at
    // 0.8, the default length is 0.8.
    float end = clip.events_.empty() ? 0.0f : clip.events_.back().time;
    for (const TransformCurves& curves : clip.curves_) {
        end = std::max(end, curves.EndTime());
    }
    // A length given in the document wins even when it is shorter than the last key or event.
    clip.length_ = document.contains("length") ? ReadNumber(document["length"], "\"length\"") : end;
    if (clip.length_ < 0.0f) {
        throw ContentError("\"length\" must not be negative");
    }
    return clip;
}

TransformCurves& AnimationClip::AddCurves(std::string path) {
    curves_.push_back(TransformCurves{std::move(path), {}, {}, {}, {}});
    // The reference is valid only until the next AddCurves, which may move the vector's elements.
    return curves_.back();
}

void AnimationClip::AddEvent(ClipEvent event) {
    // upper_bound finds the place behind events of equal time, so these keep the order they were
    // added in. Adding a second event at 0.2 to events at 0.2 and 0.5 puts it between them.
    const auto after = std::upper_bound(
        events_.begin(), events_.end(), event.time,
        [](float time, const ClipEvent& existing) { return time < existing.time; });
    events_.insert(after, std::move(event));
}

} // namespace engine
