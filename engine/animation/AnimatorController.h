#pragma once

#include "engine/animation/AnimationClip.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The states and transitions an `Animator` runs, as content stores them (a file
// assets/<path>.json, or inline in the animator's "controller" field):
//
//   { "layers": [ { "name": "Base", "default": "Hidden",
//       "states": [ { "name": "Hidden", "clip": "Animations/Dummy/Hidden" },
//                   { "name": "Start", "clip": "Animations/Dummy/Start", "speed": 1.5 },
//                   { "name": "Wait", "duration": 2 } ],
//       "transitions": [ { "from": "Hidden", "to": "Start", "trigger": "ClickTrigger" },
//                        { "from": "Start", "to": "Wait", "exitTime": 1 },
//                        { "from": "*", "to": "Hidden", "trigger": "Reset" } ] } ] }
//
// A document with "states" and "transitions" at the top is a single layer. A state without a
// clip lasts "duration" seconds (default 0). "default" names the entry state (else the first).
// A transition fires on its trigger, or at its exit time (a fraction of the state's length:
// 1 is the end of the clip), or on its trigger once the exit time has passed when it has both.
// "from": "*" leaves any state, and needs a trigger.
class AnimatorController {
public:
    struct State {
        std::string name;
        // Never null: a state without a clip plays an empty one of its duration.
        AnimationClipRef clip;
        float speed = 1.0f;
    };

    struct Transition {
        // Empty for a transition from any state.
        std::optional<std::size_t> from;
        std::size_t to = 0;
        // Empty for a transition at the exit time alone.
        std::string trigger;
        std::optional<float> exitTime;
    };

    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::size_t defaultState = 0;

        std::optional<std::size_t> FindState(std::string_view name) const;
    };

    // Resolves the clip paths the states name; null for a clip that could not be loaded.
    using ClipLoader = std::function<AnimationClipRef(std::string_view path)>;

    // Throws ContentError naming what is wrong.
    static AnimatorController FromJson(const nlohmann::json& document, const ClipLoader& loadClip);

    const std::vector<Layer>& Layers() const { return layers_; }
    bool HasState(std::string_view name) const;
    bool UsesTrigger(std::string_view trigger) const;

private:
    std::vector<Layer> layers_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

} // namespace engine
