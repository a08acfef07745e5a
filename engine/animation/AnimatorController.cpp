/*
 * Turns a JSON document into the states and transitions an animator runs, and rejects documents
 * that would break it at run time. Each layer reads its states first, then resolves the names in
 * its default and transitions to indexes, so playback compares numbers instead of strings. The
 * animator relies on what is checked here without testing again: at least one layer, at least one
 * state in each, no null clips, and indexes that are in range. Problems in the document's
 * structure throw, but a clip that fails to load does not.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/ContentError.h"
#include "engine/content/FieldCodec.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

// Special only in "from"; in "to" or "default" it is looked up like any other state name.
constexpr std::string_view kAnyState = "*";

std::string ReadName(const json& object, const char* key, std::string_view what) {
    const auto found = object.find(key);
    // A missing key, a value of another type and an empty string all give the same error.
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw ContentError(std::string(what) + " needs a \"" + key + "\" name");
    }
    return found->get<std::string>();
}

// Stands in for a missing clip, so playback needs no null checks. It has no curves and only takes
// up time; with duration 0 the state is over as soon as it is entered.
AnimationClipRef EmptyClip(float duration) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetLength(duration);
    return clip;
}

AnimatorController::State ReadState(const json& state,
                                    const AnimatorController::ClipLoader& loadClip) {
    if (!state.is_object()) {
        throw ContentError("a state is an object with a \"name\"");
    }
    AnimatorController::State read{ReadName(state, "name", "a state"), nullptr,
                                   ContentFloatAt(state, "speed", 1.0f)};
    const float duration = ContentFloatAt(state, "duration", 0.0f);
    // The test is for the key, not its value, so even "duration": 0 beside a clip is an error.
    if (state.contains("clip") && state.contains("duration")) {
        throw ContentError("state \"" + read.name +
                           "\" takes its clip's length; drop \"duration\"");
    }
    if (duration < 0.0f) {
        throw ContentError("state \"" + read.name + "\" has a negative duration");
    }
    if (state.contains("clip")) {
        read.clip = loadClip(ReadName(state, "clip", "state \"" + read.name + "\""));
    }
    // This also covers a clip the loader could not supply. Duration is then 0, since both keys
    // together were refused above, and the state ends at once while the rest of the controller
    // still works.
    if (read.clip == nullptr) {
        read.clip = EmptyClip(duration);
    }
    return read;
}

std::size_t StateIndex(const AnimatorController::Layer& layer, std::string_view name) {
    const auto index = layer.FindState(name);
    if (!index) {
        throw ContentError("layer \"" + layer.name + "\" has no state \"" + std::string(name) +
                           "\"");
    }
    return *index;
}

AnimatorController::Transition ReadTransition(const json& transition,
                                              const AnimatorController::Layer& layer) {
    if (!transition.is_object()) {
        throw ContentError("a transition is an object with \"from\" and \"to\"");
    }
    AnimatorController::Transition read;
    const std::string from = ReadName(transition, "from", "a transition");
    // For any state, from is left empty, which FollowTriggers accepts whatever the current state
    // is.
    if (from != kAnyState) {
        read.from = StateIndex(layer, from);
    }
    read.to = StateIndex(layer, ReadName(transition, "to", "a transition"));
    read.trigger = ContentStringAt(transition, "trigger", "");
    // Presence decides, so an exit time of 0 is kept apart from having none.
    if (transition.contains("exitTime")) {
        read.exitTime = ContentFloatAt(transition, "exitTime", 0.0f);
    }
    if (read.trigger.empty() && !read.exitTime) {
        throw ContentError("a transition from \"" + from +
                           "\" needs a \"trigger\" or an \"exitTime\"");
    }
    // Exit-time transitions are matched against one particular state, so without this check such a
    // transition would load and never fire.
    if (read.trigger.empty() && !read.from) {
        throw ContentError("a transition from any state needs a \"trigger\"");
    }
    return read;
}

AnimatorController::Layer ReadLayer(const json& layer,
                                    const AnimatorController::ClipLoader& loadClip) {
    if (!layer.is_object()) {
        throw ContentError("a layer is an object with \"states\"");
    }
    AnimatorController::Layer read;
    read.name = ContentStringAt(layer, "name", "Base");
    for (const json& state : ContentListAt(layer, "states")) {
        AnimatorController::State added = ReadState(state, loadClip);
        // FindState returns the first match, so a second state of the same name could never be
        // reached by name.
        if (read.FindState(added.name)) {
            throw ContentError("layer \"" + read.name + "\" has two states named \"" + added.name +
                               "\"");
        }
        read.states.push_back(std::move(added));
    }
    // With one state guaranteed, the initial default index of 0 is valid when "default" is absent.
    if (read.states.empty()) {
        throw ContentError("layer \"" + read.name + "\" has no states");
    }
    if (layer.contains("default")) {
        read.defaultState = StateIndex(read, ReadName(layer, "default", "a layer"));
    }
    // Transitions come after all states because their names are resolved against the finished
    // list. Their order in the document is kept, as the animator takes the first one that matches.
    for (const json& transition : ContentListAt(layer, "transitions")) {
        read.transitions.push_back(ReadTransition(transition, read));
    }
    return read;
}

} // namespace

std::optional<std::size_t> AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return i;
        }
    }
    return std::nullopt;
}

AnimatorController AnimatorController::FromJson(const json& document, const ClipLoader& loadClip) {
    if (!document.is_object()) {
        throw ContentError("an animator controller is a JSON object");
    }
    AnimatorController controller;
    // When "layers" is present, states written at the top level are not read. Otherwise the
    // document itself is read as the only layer.
    if (document.contains("layers")) {
        for (const json& layer : ContentListAt(document, "layers")) {
            controller.layers_.push_back(ReadLayer(layer, loadClip));
        }
    } else {
        controller.layers_.push_back(ReadLayer(document, loadClip));
    }
    // An empty "layers" list gets this far without an error from the loop.
    if (controller.layers_.empty()) {
        throw ContentError("an animator controller needs a layer");
    }
    return controller;
}

bool AnimatorController::HasState(std::string_view name) const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [name](const Layer& layer) { return layer.FindState(name).has_value(); });
}

bool AnimatorController::UsesTrigger(std::string_view trigger) const {
    return std::any_of(layers_.begin(), layers_.end(), [trigger](const Layer& layer) {
        return std::any_of(layer.transitions.begin(), layer.transitions.end(),
                           [trigger](const Transition& t) { return t.trigger == trigger; });
    });
}

} // namespace engine
