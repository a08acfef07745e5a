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
        if (target.ActiveSelf() != active) {
            target.SetActive(active);
        }
    }
}

} // namespace

void ClipBinding::Apply(GameObject& root, float time) {
    if (!bound_) {
        Bind(root);
    }
    const auto& curves = clip_->Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (GameObject* target = targets_[i].Get()) {
            ApplyCurves(curves[i], *target, time);
        }
    }
}

void ClipBinding::Bind(GameObject& root) {
    bound_ = true;
    targets_.clear();
    for (const TransformCurves& curves : clip_->Curves()) {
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
