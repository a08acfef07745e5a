#pragma once

#include "engine/animation/AnimatedComponent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBinding.h"
#include "engine/animation/Playhead.h"
#include "engine/content/FieldCodec.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Runs an animation state machine on its object: one current state per layer, changed by
// triggers, by the end of a state's clip, or by Play. A disabled animator holds still; enabling
// it starts every layer over in its default state. Content field: "controller" (a path, or the
// controller written inline).
class Animator final : public AnimatedComponent {
public:
    void SetController(AnimatorControllerRef controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // Sets a trigger; it stays set until a transition uses it or it is reset. Names no
    // transition uses are logged once and ignored.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // Jumps to a state now, at a fraction of its length. Unknown states and layers are logged
    // once and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    // Empty when there is no such layer.
    std::string_view CurrentStateName(int layer = 0) const;
    // How far the current state has played as a fraction of its length; past 1 once a clip
    // has ended or gone round.
    float NormalizedTime(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }

    void Advance(float scaledDelta) override;

protected:
    void StartAnimating() override;

private:
    struct LayerPlayback {
        std::size_t state = 0;
        Playhead playhead;
        // One per state of the layer, created as the states are first played.
        std::vector<std::optional<ClipBinding>> bindings;
    };

    const AnimatorController::Layer& LayerData(std::size_t layer) const;
    const AnimatorController::State& CurrentState(std::size_t layer) const;
    void Enter(std::size_t layer, std::size_t state, float normalizedTime);
    void FollowTriggers(std::size_t layer);
    void FollowExitTimes(std::size_t layer);
    void Pose(std::size_t layer);
    void ResetLayers();
    bool IsValidLayer(int layer) const;

    AnimatorControllerRef controller_;
    std::vector<LayerPlayback> layers_;
    std::set<std::string, std::less<>> triggers_;
    std::vector<ClipEvent> passedEvents_;
};

template <>
struct FieldCodec<AnimatorControllerRef> {
    static void Read(const nlohmann::json& value, AnimatorControllerRef& out, LoadContext& context);
};

} // namespace engine
