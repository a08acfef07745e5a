/*
 * Writes a clip's sampled pose onto the objects its curves name. The first Apply resolves each
 * curve's path to a handle, and later calls only sample and write. The target list runs parallel
 * to the clip's curves, so curves that are filtered out or not found still take a slot.
 */
#include "engine/animation/ClipBinding.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

Vec3 Lerp(const Vec3& a, const Vec3& b, float fraction) {
    return glm::mix(a, b, fraction);
}

Quat Slerp(const Quat& a, const Quat& b, float fraction) {
    return glm::slerp(a, b, fraction);
}

// Flags switch at their keys rather than blend.
bool Hold(bool a, bool, float) {
    return a;
}

void ApplyCurves(const TransformCurves& curves, GameObject& target, float time) {
    Transform& transform = target.transform();
    // A property without keys is left alone, so other code or another clip can control it.
    if (!curves.position.Empty()) {
        transform.SetLocalPosition(curves.position.Sample(time, Lerp));
    }
    if (!curves.rotation.Empty()) {
        transform.SetLocalRotation(curves.rotation.Sample(time, Slerp));
    }
    if (!curves.scale.Empty()) {
        transform.SetLocalScale(curves.scale.Sample(time, Lerp));
    }
    if (!curves.active.Empty()) {
        const bool active = curves.active.Sample(time, Hold);
        // SetActive is called only on a change, not every frame the flag stays the same.
        if (target.ActiveSelf() != active) {
            target.SetActive(active);
        }
    }
}

// A curve's path lies in a mixed part when it names a mixing path or an object below one.
bool IsMixed(const std::string& path, std::span<const std::string> mixingPaths) {
    // No mixing paths means the whole clip applies, not nothing.
    if (mixingPaths.empty()) {
        return true;
    }
    for (const std::string& mixed : mixingPaths) {
        // The slash check keeps matches to whole names: "Arm" covers "Arm" and "Arm/Hand" but not
        // "Armor".
        if (path == mixed ||
            (path.size() > mixed.size() && path.starts_with(mixed) && path[mixed.size()] == '/')) {
            return true;
        }
    }
    return false;
}

} // namespace

void ClipBinding::Apply(GameObject& root, float time, std::span<const std::string> mixingPaths) {
    // Once bound, the root and mixing paths passed to later calls have no effect.
    if (!bound_) {
        Bind(root, mixingPaths);
    }
    const auto& curves = clip_->Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (GameObject* target = targets_[i].Get()) {
            ApplyCurves(curves[i], *target, time);
        }
    }
}

void ClipBinding::Bind(GameObject& root, std::span<const std::string> mixingPaths) {
    // Set even if some paths are not found, so a missing object is logged once and not searched
    // for every frame.
    bound_ = true;
    targets_.clear();
    for (const TransformCurves& curves : clip_->Curves()) {
        if (!IsMixed(curves.path, mixingPaths)) {
            // The null entry keeps later targets at the same index as their curves.
            targets_.emplace_back(nullptr);
            continue;
        }
        // An empty path means the animated object itself.
        Transform* found =
            curves.path.empty() ? &root.transform() : root.transform().Find(curves.path);
        if (found == nullptr) {
            root.engine().log().Write("Animation: no object \"" + curves.path + "\" below \"" +
                                      root.Name() + "\"");
        }
        targets_.emplace_back(found != nullptr ? &found->gameObject() : nullptr);
    }
}

} // namespace engine
