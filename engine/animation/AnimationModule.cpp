/*
 * Hooks animation into an engine in one call: it adds the per-frame system, then tells the
 * component registry which content keys feed which setters of the two components and which of
 * their methods can be reached by name.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

void InstallAnimation(Engine& engine) {
    engine.AddSubsystem<AnimationSystem>(engine);
    // The registry is looked up here, not created, so it must already be in the engine when this
    // runs.
    ComponentRegistry& registry = engine.GetSubsystem<engine::ComponentRegistry>();
    registry.Register<ClipPlayer>("ClipPlayer")
        .Property("clips", &ClipPlayer::SetClips)
        .Property("defaultClip", &ClipPlayer::SetDefaultClip)
        .Property("playAutomatically", &ClipPlayer::SetPlayAutomatically)
        .Property("mixingPaths", &ClipPlayer::SetMixingPaths)
        .Method("Play", &ClipPlayer::Play)
        .Method("PlayDefault", &ClipPlayer::PlayDefault)
        .Method("Stop", &ClipPlayer::Stop);
    registry.Register<Animator>("Animator")
        .Property("controller", &Animator::SetController)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

} // namespace engine
