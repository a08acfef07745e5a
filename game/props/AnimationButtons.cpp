/*
 * Draws a button for each visible clip of a character and plays the one that is clicked. OnGui
 * lays out the buttons and hands a click to PlayClip, while Update falls back to the idle clip
 * once nothing is playing. Without a character both do nothing.
 */
#include "game/props/AnimationButtons.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

namespace game {

void AnimationButtons::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<AnimationButtons>("AnimationButtons")
        .Field("characterAnimation", &AnimationButtons::characterAnimation)
        .Field("hiddenAnimsList", &AnimationButtons::hiddenAnimsList)
        .Field("animsWithParticles", &AnimationButtons::animsWithParticles)
        .Field("revertToIdleAfterAnim", &AnimationButtons::revertToIdleAfterAnim)
        .Field("idleAnimName", &AnimationButtons::idleAnimName)
        .Field("horizontalButtonOffset", &AnimationButtons::horizontalButtonOffset);
}

void AnimationButtons::Update() {
    // The idle clip is itself started again here if it ends, since the test asks only whether
    // anything is playing.
    if (characterAnimation && revertToIdleAfterAnim && !characterAnimation->IsPlaying()) {
        characterAnimation->Play(idleAnimName);
    }
}

void AnimationButtons::OnGui(engine::ImmediateGui& gui) {
    if (!characterAnimation) {
        return;
    }
    int row = 0;
    for (const std::string& clip : characterAnimation->ClipNames()) {
        // Hidden clips are skipped before the row is advanced, so they leave no gap in the column.
        if (IsHidden(clip)) {
            continue;
        }
        // The row wraps after the last one, so later buttons lie over the first ones.
        const engine::Rect rect{static_cast<float>(horizontalButtonOffset),
                                kButtonSize.y * static_cast<float>(row), kButtonSize.x,
                                kButtonSize.y};
        if (gui.Button(rect, clip)) {
            PlayClip(clip);
        }
        row = row >= rowsPerColumn_ ? 0 : row + 1;
    }
}

bool AnimationButtons::IsHidden(const std::string& clip) const {
    return std::find(hiddenAnimsList.begin(), hiddenAnimsList.end(), clip) != hiddenAnimsList.end();
}

// Uses characterAnimation unchecked, relying on the test at the top of OnGui.
void AnimationButtons::PlayClip(const std::string& clip) {
    // Stopping first lets a click on the clip already running start it afresh.
    characterAnimation->Stop();
    characterAnimation->SetDefaultClip(clip);
    characterAnimation->Play(clip);
    if (std::find(animsWithParticles.begin(), animsWithParticles.end(), clip) ==
        animsWithParticles.end()) {
        return;
    }
    auto& resources = engine().GetSubsystem<engine::Resources>();
    // The effect is found by name: an object called "Hero" playing "Jump" gives "Hero/Jump", so
    // renaming either one loses the effect.
    const std::string path = characterAnimation->gameObject().Name() + "/" + clip;
    // Most clips have no effect of their own; that is no content error.
    if (resources.HasTemplate(path)) {
        // The effect is created at the origin, not at the character's position.
        resources.Instantiate(path, engine::Vec3(0.0f));
    }
}

} // namespace game
