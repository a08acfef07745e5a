/*
 * Plays a controller's state machine, with a state index, a playhead and a set of clip bindings
 * for each layer. The controller is shared and read-only, so everything that changes lives in the
 * layers and in one trigger set common to them all. Each frame a layer first takes a triggered
 * transition, then moves its playhead, then takes an exit-time transition, and finally writes its
 * pose. Changes of state go through Enter, whether they come from Play, a transition or a reset.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void Animator::SetController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    // Playback data is sized to the controller's layers and states, so it is rebuilt with each new
    // controller. Bindings start as empty slots and are filled when a state is first posed.
    layers_.clear();
    if (controller_ != nullptr) {
        for (const AnimatorController::Layer& layer : controller_->Layers()) {
            layers_.push_back(LayerPlayback{layer.defaultState, {}, {}});
            layers_.back().bindings.resize(layer.states.size());
        }
    }
    ResetLayers();
}

void Animator::SetTrigger(const std::string& trigger) {
    if (controller_ == nullptr || !controller_->UsesTrigger(trigger)) {
        // The word before the name in the log key keeps a trigger, a layer and a state of the same
        // name from silencing each other's message.
        LogOnce("trigger " + trigger, "Animation: no transition of \"" + gameObject().Name() +
                                          "\" uses the trigger \"" + trigger + "\"");
        return;
    }
    triggers_.insert(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    triggers_.erase(trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return triggers_.find(trigger) != triggers_.end();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!IsValidLayer(layer)) {
        LogOnce("layer " + std::to_string(layer),
                "Animation: \"" + gameObject().Name() + "\" has no layer " + std::to_string(layer));
        return;
    }
    const auto index = LayerData(static_cast<std::size_t>(layer)).FindState(state);
    if (!index) {
        const std::string name(state);
        LogOnce("state " + name,
                "Animation: \"" + gameObject().Name() + "\" has no state \"" + name + "\"");
        return;
    }
    // The state changes at once, but the object is not posed until the next Advance.
    Enter(static_cast<std::size_t>(layer), *index, normalizedTime);
}

bool Animator::HasState(std::string_view state) const {
    return controller_ != nullptr && controller_->HasState(state);
}

bool Animator::IsInState(std::string_view state, int layer) const {
    // The layer check matters for an empty name, which would otherwise equal the empty result
    // given for a missing layer.
    return IsValidLayer(layer) && CurrentStateName(layer) == state;
}

std::string_view Animator::CurrentStateName(int layer) const {
    if (!IsValidLayer(layer)) {
        return {};
    }
    return CurrentState(static_cast<std::size_t>(layer)).name;
}

float Animator::NormalizedTime(int layer) const {
    if (!IsValidLayer(layer)) {
        return 0.0f;
    }
    const auto index = static_cast<std::size_t>(layer);
    // A clip of 2 seconds with 3 seconds elapsed gives 1.5.
    const float length = CurrentState(index).clip->Length();
    // A state with no length is over as soon as it is entered.
    return length > 0.0f ? layers_[index].playhead.Elapsed() / length : 1.0f;
}

void Animator::Advance(float scaledDelta) {
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        FollowTriggers(layer);
        const AnimatorController::State& state = CurrentState(layer);
        layers_[layer].playhead.Advance(*state.clip, scaledDelta * state.speed, passedEvents_);
        // Exit times are tested after the playhead moves and before posing, so a state entered
        // here shows its first pose in this same frame.
        FollowExitTimes(layer);
        Pose(layer);
    }
    // Events from all layers are gathered and fired after the loop, so a handler that calls Play
    // or SetController does not change the layers while they are being walked.
    FireEvents(passedEvents_);
}

void Animator::StartAnimating() {
    ResetLayers();
}

const AnimatorController::Layer& Animator::LayerData(std::size_t layer) const {
    return controller_->Layers()[layer];
}

const AnimatorController::State& Animator::CurrentState(std::size_t layer) const {
    return LayerData(layer).states[layers_[layer].state];
}

void Animator::Enter(std::size_t layer, std::size_t state, float normalizedTime) {
    LayerPlayback& playback = layers_[layer];
    // The state must be set before the next line, where CurrentState reads it to find the new
    // clip's length. A normalized time of 0.5 in a 4 second clip starts at 2 seconds.
    playback.state = state;
    playback.playhead.Restart(normalizedTime * CurrentState(layer).clip->Length());
}

// Takes the first matching transition in document order, at most one per layer and frame. Using a
// trigger erases it from the shared set, so when two layers could both use it, the one with the
// lower index gets it.
void Animator::FollowTriggers(std::size_t layer) {
    for (const AnimatorController::Transition& transition : LayerData(layer).transitions) {
        const bool leavesHere = !transition.from || *transition.from == layers_[layer].state;
        if (transition.trigger.empty() || !leavesHere || !IsTriggerSet(transition.trigger)) {
            continue;
        }
        // The trigger stays set while the exit time is still ahead, so the transition can fire in
        // a later frame.
        if (transition.exitTime && NormalizedTime(static_cast<int>(layer)) < *transition.exitTime) {
            continue;
        }
        triggers_.erase(transition.trigger);
        Enter(layer, transition.to, 0.0f);
        return;
    }
}

void Animator::FollowExitTimes(std::size_t layer) {
    for (const AnimatorController::Transition& transition : LayerData(layer).transitions) {
        // An empty from never equals a state index, so transitions from any state are passed over
        // here.
        if (!transition.trigger.empty() || transition.from != layers_[layer].state) {
            continue;
        }
        // The exit time can be dereferenced because the parser rejects a transition that has
        // neither trigger nor exit time. With exit time 1 and a 2 second clip, 2.1 seconds elapsed
        // gives 1.05 and fires; the extra 0.1 is not carried into the next state.
        if (NormalizedTime(static_cast<int>(layer)) >= *transition.exitTime) {
            Enter(layer, transition.to, 0.0f);
            return;
        }
    }
}

void Animator::Pose(std::size_t layer) {
    LayerPlayback& playback = layers_[layer];
    const AnimatorController::State& state = CurrentState(layer);
    std::optional<ClipBinding>& binding = playback.bindings[playback.state];
    // The binding is kept after the state is left, so the paths are not looked up again when the
    // state returns.
    if (!binding) {
        binding.emplace(state.clip);
    }
    binding->Apply(gameObject(), playback.playhead.ClipTime(*state.clip));
}

void Animator::ResetLayers() {
    // Triggers set before the reset must not move the layers out of their default states
    // afterwards.
    triggers_.clear();
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        Enter(layer, LayerData(layer).defaultState, 0.0f);
    }
}

bool Animator::IsValidLayer(int layer) const {
    // Without a controller there are no layers, so this check also keeps callers from reaching
    // LayerData with a null controller.
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size();
}

void FieldCodec<AnimatorControllerRef>::Read(const nlohmann::json& value,
                                             AnimatorControllerRef& out, LoadContext& context) {
    // A path goes through the system's loader, while an inline object is parsed separately for
    // this field. Null in content clears the controller.
    AnimationSystem& animation = context.engine.GetSubsystem<AnimationSystem>();
    if (value.is_null()) {
        out = nullptr;
    } else if (value.is_string()) {
        out = animation.LoadController(value.get<std::string>());
    } else if (value.is_object()) {
        out = animation.ParseController(value, context.file);
    } else {
        throw ContentError("expected the path of an animator controller, or one inline");
    }
}

} // namespace engine
