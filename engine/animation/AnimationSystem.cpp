/*
 * Drives all enabled animated components once per frame and loads the clips and controllers they
 * play. Components sit in one list sorted by a number given at first enlistment, and a pass walks
 * that list by index. Because clip events can enlist or dismiss components in the middle of a
 * pass, both operations check the cursor and adjust it or leave a hole instead of shifting
 * entries. The back pointer in each component tells whether it is enlisted, and has to change
 * together with the list.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AnimatedComponent.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

// The controller loader captures this, since reading a controller also loads the clips its states
// name.
AnimationSystem::AnimationSystem(Engine& engine)
    : engine_(engine)
    , clips_(engine, "animation clip", &AnimationClip::FromJson)
    , controllers_(engine, "animator controller",
                   [this](const nlohmann::json& document) { return ReadController(document); }) {}

AnimationSystem::~AnimationSystem() {
    // Components outliving the system (they normally leave first) must not reach back into it.
    for (const Entry& entry : animated_) {
        if (entry.component != nullptr) {
            entry.component->animation_ = nullptr;
        }
    }
}

AnimationClipRef AnimationSystem::LoadClip(std::string_view path) {
    return clips_.Load(path);
}

AnimatorControllerRef AnimationSystem::LoadController(std::string_view path) {
    return controllers_.Load(path);
}

AnimatorControllerRef AnimationSystem::ParseController(const nlohmann::json& document,
                                                       std::string_view where) {
    // Each call builds a new controller, with no sharing between objects that carry the same
    // inline text. A parse error is reported and becomes null, so one bad document does not stop
    // the rest of the content from loading.
    try {
        return std::make_shared<const AnimatorController>(ReadController(document));
    } catch (const std::exception& error) {
        ReportUnusableAnimationDocument(engine_, where,
                                        std::string("animator controller: ") + error.what());
        return nullptr;
    }
}

void AnimationSystem::AfterUpdate(float scaledDelta) {
    // Clip events may enable or disable other animated components while the pass runs.
    for (cursor_ = 0; *cursor_ < animated_.size(); ++*cursor_) {
        AnimatedComponent* component = animated_[*cursor_].component;
        if (component != nullptr && component->IsActiveAndEnabled()) {
            component->Advance(scaledDelta);
        }
    }
    cursor_.reset();
    // Holes can be removed only now that no index into the list is in use.
    std::erase_if(animated_, [](const Entry& entry) { return entry.component == nullptr; });
}

void AnimationSystem::Enlist(AnimatedComponent& component) {
    if (component.animation_ == this) {
        return;
    }
    component.animation_ = this;
    // Zero means never enlisted. The number is kept through later dismissals, so a component
    // enabled again returns to its old place in the order.
    if (component.animationOrder_ == 0) {
        component.animationOrder_ = nextOrder_++;
    }
    const auto at = std::upper_bound(
        animated_.begin(), animated_.end(), component.animationOrder_,
        [](std::uint64_t order, const Entry& entry) { return order < entry.order; });
    // The index is taken before the insert, which invalidates the iterator.
    const auto index = static_cast<std::size_t>(at - animated_.begin());
    animated_.insert(at, {component.animationOrder_, &component});
    // One inserted at or before the entry being advanced waits for the next frame, as it
    // would have in creation order.
    if (cursor_ && index <= *cursor_) {
        // With the cursor at 2 and an insert at index 1, the entry being advanced moves to 3. The
        // cursor follows it to 3 and the loop goes on to 4, so nothing is advanced twice.
        ++*cursor_;
    }
}

void AnimationSystem::Dismiss(AnimatedComponent& component) {
    if (component.animation_ != this) {
        return;
    }
    component.animation_ = nullptr;
    if (const auto found = Find(component); found != animated_.end()) {
        if (cursor_) {
            // Erasing here would shift later entries down and make the pass skip one.
            found->component = nullptr;
        } else {
            animated_.erase(found);
        }
    }
}

std::vector<AnimationSystem::Entry>::iterator
AnimationSystem::Find(const AnimatedComponent& component) {
    const auto first = std::lower_bound(
        animated_.begin(), animated_.end(), component.animationOrder_,
        [](const Entry& entry, std::uint64_t order) { return entry.order < order; });
    // Orders can repeat during a pass: a component dismissed and enlisted again leaves a null
    // entry with its number before the new one. The pointer comparison steps over it.
    return std::find_if(first, animated_.end(),
                        [&](const Entry& entry) { return entry.component == &component; });
}

AnimatorController AnimationSystem::ReadController(const nlohmann::json& document) {
    return AnimatorController::FromJson(
        document, [this](std::string_view path) { return clips_.Load(path); });
}

} // namespace engine
