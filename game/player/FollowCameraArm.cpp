/*
 * Shortens and lengthens the camera's arm so that scenery does not block the view. Start measures
 * the arm in the body's local space, and LateUpdate asks ClearLength each frame how long it may be
 * and moves the camera along the stored direction.
 */
#include "game/player/FollowCameraArm.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

void FollowCameraArm::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<FollowCameraArm>("FollowCameraArm")
        .Field("_pivotHeight", &FollowCameraArm::_pivotHeight)
        .Field("_wallMargin", &FollowCameraArm::_wallMargin)
        .Field("_minDistance", &FollowCameraArm::_minDistance)
        .Field("_easeOutSpeed", &FollowCameraArm::_easeOutSpeed);
}

void FollowCameraArm::Start() {
    engine::Transform* body = transform().Parent();
    const engine::Vec3 arm = transform().LocalPosition() - PivotLocal();
    restLength_ = glm::length(arm);
    // With a _minDistance of zero or more, this test also keeps a zero length out of the division
    // below.
    if (body == nullptr || restLength_ <= _minDistance) {
        SetEnabled(false);
        return;
    }
    body_ = engine::Handle<engine::GameObject>(body->gameObject());
    armDirection_ = arm / restLength_;
    length_ = restLength_;
}

void FollowCameraArm::LateUpdate() {
    engine::GameObject* body = body_.Get();
    // The direction and rest length were measured under this body and mean nothing under another
    // parent.
    if (body == nullptr || transform().Parent() != &body->transform()) {
        return;
    }
    const float clear = ClearLength(body->transform());
    const float eased = length_ + _easeOutSpeed * engine().time().DeltaTime();
    // Shortening is immediate, lengthening is limited: from 2 with 4 clear, a 0.02 s frame gives
    // 2.1, but with 1 clear it gives 1.
    length_ = std::min(clear, eased);
    transform().SetLocalPosition(PivotLocal() + armDirection_ * length_);
}

float FollowCameraArm::ClearLength(const engine::Transform& body) const {
    const auto* physics = engine().FindSubsystem<engine::Physics>();
    if (physics == nullptr) {
        return restLength_;
    }
    const engine::Vec3 pivot = body.TransformPoint(PivotLocal());
    const engine::Vec3 rest = body.TransformPoint(PivotLocal() + armDirection_ * restLength_);
    const engine::Vec3 toCamera = rest - pivot;
    const float reach = glm::length(toCamera);
    if (reach <= 0.0f) {
        return restLength_;
    }
    // Hits come nearest first; the scale of the body turns world distances back into arm units.
    const float perUnit = restLength_ / reach;
    for (const engine::RaycastHit& hit : physics->RaycastAll(pivot, toCamera / reach, reach)) {
        const bool isScenery =
            !hit.collider->IsTrigger() && physics->MoverOf(*hit.object) == nullptr;
        if (isScenery) {
            // With a rest length of 4 and a body scale of 2, reach is 8 and perUnit 0.5; a hit at
            // 5 gives 2.5 - 0.3 = 2.2.
            return std::max(_minDistance, hit.distance * perUnit - _wallMargin);
        }
    }
    return restLength_;
}

} // namespace game
