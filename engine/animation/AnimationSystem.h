#pragma once

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Subsystem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class AnimatedComponent;
class Engine;

// Keeps animation content loaded for the run and moves every active clip player and animator
// on after Update and the delayed calls, in scaled time: a paused game holds its poses.
class AnimationSystem final : public Subsystem {
public:
    explicit AnimationSystem(Engine& engine);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    ~AnimationSystem() override;

    // Null, with a content error the first time, when the file is missing or broken.
    AnimationClipRef LoadClip(std::string_view path);
    AnimatorControllerRef LoadController(std::string_view path);
    // A controller written inline in content; `where` names the file for the error report.
    AnimatorControllerRef ParseController(const nlohmann::json& document, std::string_view where);

    void AfterUpdate(float scaledDelta) override;

    // Clip players and animators join while they are enabled, so a frame visits only them.
    void Enlist(AnimatedComponent& component);
    void Dismiss(AnimatedComponent& component);

private:
    struct Entry {
        std::uint64_t order;
        // Null once dismissed during a pass; swept after it.
        AnimatedComponent* component;
    };

    AnimatorController ReadController(const nlohmann::json& document);
    std::vector<Entry>::iterator Find(const AnimatedComponent& component);

    Engine& engine_;
    // In order of first enabling, which is creation order for all but late-enabled ones.
    std::vector<Entry> animated_;
    std::uint64_t nextOrder_ = 1;
    // Index of the entry being advanced, while a pass runs.
    std::optional<std::size_t> cursor_;
    AnimationAssets<AnimationClip> clips_;
    AnimationAssets<AnimatorController> controllers_;
};

} // namespace engine
