#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AnimatedComponent.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine)
    : engine_(engine)
    , clips_(engine, "animation clip", &AnimationClip::FromJson)
    , controllers_(engine, "animator controller",
                   [this](const nlohmann::json& document) { return ReadController(document); }) {}

AnimationClipRef AnimationSystem::LoadClip(std::string_view path) {
    return clips_.Load(path);
}

AnimatorControllerRef AnimationSystem::LoadController(std::string_view path) {
    return controllers_.Load(path);
}

AnimatorControllerRef AnimationSystem::ParseController(const nlohmann::json& document,
                                                       std::string_view where) {
    try {
        return std::make_shared<const AnimatorController>(ReadController(document));
    } catch (const std::exception& error) {
        ReportUnusableAnimationDocument(engine_, where,
                                        std::string("animator controller: ") + error.what());
        return nullptr;
    }
}

void AnimationSystem::AfterUpdate(float scaledDelta) {
    engine_.ForEachActiveComponent([scaledDelta](Component& component) {
        if (auto* animated = dynamic_cast<AnimatedComponent*>(&component)) {
            animated->Advance(scaledDelta);
        }
    });
}

AnimatorController AnimationSystem::ReadController(const nlohmann::json& document) {
    return AnimatorController::FromJson(
        document, [this](std::string_view path) { return clips_.Load(path); });
}

} // namespace engine
