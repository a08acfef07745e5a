#pragma once

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Subsystem.h"

#include <string_view>

namespace engine {

class Engine;

// Keeps animation content loaded for the run and moves every active clip player and animator
// on after Update and the delayed calls, in scaled time: a paused game holds its poses.
class AnimationSystem final : public Subsystem {
public:
    explicit AnimationSystem(Engine& engine);

    // Null, with a content error the first time, when the file is missing or broken.
    AnimationClipRef LoadClip(std::string_view path);
    AnimatorControllerRef LoadController(std::string_view path);
    // A controller written inline in content; `where` names the file for the error report.
    AnimatorControllerRef ParseController(const nlohmann::json& document, std::string_view where);

    void AfterUpdate(float scaledDelta) override;

private:
    AnimatorController ReadController(const nlohmann::json& document);

    Engine& engine_;
    AnimationAssets<AnimationClip> clips_;
    AnimationAssets<AnimatorController> controllers_;
};

} // namespace engine
