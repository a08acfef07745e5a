/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parent chain, so nothing cached can go stale. World setters convert into the
 * parent's space and then go through the local setters, which ignore unusable values. SetParent
 * keeps both sides of the parent link and the owning scene in step, and refuses cycles, on which
 * every upward walk relies to end.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (IsFinite(position)) {
        localPosition_ = position;
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    const float length = glm::length(rotation);
    // A zero or non-finite quaternion cannot be normalised, so the old rotation stays. Stored
    // rotations are kept at unit length.
    if (length > 1e-6f && std::isfinite(length)) {
        localRotation_ = rotation / length;
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (IsFinite(scale)) {
        localScale_ = scale;
    }
}

Vec3 Transform::Position() const {
    return parent_ == nullptr ? localPosition_ : parent_->TransformPoint(localPosition_);
}

Vec3 Transform::ToParent(Vec3 local) const {
    // Scale, then rotate, then move; InverseTransformPoint undoes these in the opposite order.
    return localPosition_ + localRotation_ * (localScale_ * local);
}

Quat Transform::Rotation() const {
    return parent_ == nullptr ? localRotation_ : parent_->Rotation() * localRotation_;
}

Vec3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated
    // parent with uneven scale.
    return parent_ == nullptr ? localScale_ : parent_->LossyScale() * localScale_;
}

void Transform::SetPosition(Vec3 position) {
    // A zero in the parent's scale makes the converted point non-finite; SetLocalPosition then
    // ignores it and the position stays.
    SetLocalPosition(parent_ == nullptr ? position : parent_->InverseTransformPoint(position));
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ == nullptr ? rotation : glm::inverse(parent_->Rotation()) * rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Mat4 Transform::LocalMatrix() const {
    // Translation * rotation * scale, written out.
    Mat4 matrix = glm::mat4_cast(localRotation_);
    // glm matrices are indexed by column, and scaling the columns applies the scale before the
    // rotation.
    matrix[0] *= localScale_.x;
    matrix[1] *= localScale_.y;
    matrix[2] *= localScale_.z;
    matrix[3] = Vec4(localPosition_, 1.0f);
    return matrix;
}

Mat4 Transform::LocalToWorld() const {
    return parent_ == nullptr ? LocalMatrix() : parent_->LocalToWorld() * LocalMatrix();
}

Mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

void Transform::RotateWorld(float degrees, Vec3 axis) {
    // Multiplying on the left turns about a world axis; RotateLocal multiplies on the right to
    // turn about the object's own axes.
    SetRotation(AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateLocal(Vec3 eulerDegrees) {
    SetLocalRotation(localRotation_ * EulerDegrees(eulerDegrees));
}

// Point queries walk the chain of parents one step at a time: the same as multiplying by the
// world matrix, without building any matrix.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 point = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        point = t->ToParent(point);
    }
    return point;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost ancestor is undone first. With a parent at x = 10 and scale 2, world x = 14
    // becomes (14 - 10) / 2 = 2, and TransformPoint turns 2 back into 14.
    const Vec3 inParent = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Parenting to itself or to a descendant would close a loop. IsChildOf does not count the
    // object itself, hence the separate test.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // The world pose must be read while the old parent is still linked.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        // A child lives and goes with its parent's scene: an object spawned into the host
        // scene and put under a level's object is unloaded with the level.
        Scene& parentScene = parent_->gameObject().scene();
        if (&parentScene != &owner_.scene()) {
            parentScene.engine().MoveToScene(owner_, parentScene);
        }
    }
    if (keepWorld) {
        // The setters convert through parent_, so they must run after it has changed. Without
        // keepWorld the local values stay, and the object shifts with its new parent.
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent_ == nullptr ? Vec3(1.0f) : parent_->LossyScale();
        SetLocalScale(scale / glm::max(parentScale, Vec3(1e-6f)));
    }
    // Comes last, so the owner sees the final parent, scene and pose.
    owner_.OnParentChanged();
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.Name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // Siblings may share a name: if the first "A" has no "B" below it, "A/B" goes on to
            // the next "A".
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// Starts at the root's name, the form Scene::FindByPath takes. Where siblings share a name, that
// lookup may find another object.
std::string Transform::Path() const {
    return parent_ == nullptr ? owner_.Name() : parent_->Path() + "/" + owner_.Name();
}

} // namespace engine
