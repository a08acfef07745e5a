#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner)
        : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    Quat Rotation() const;
    // The world scale, ignoring any shear from rotated, non-uniformly scaled parents.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    // Moves by `offset` in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    // Turns by `degrees` about a world axis through the object's own position.
    void RotateWorld(float degrees, Vec3 axis);
    // Turns by Euler angles in the object's own axes.
    void RotateLocal(Vec3 eulerDegrees);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    Transform* Parent() const { return parent_; }
    // Re-parents; with `keepWorld` the object stays where it is in the world.
    void SetParent(Transform* parent, bool keepWorld = true);
    std::span<Transform* const> Children() const { return children_; }
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    // Finds a descendant by a path of names separated by '/', e.g. "Body/Head".
    Transform* Find(std::string_view path) const;
    // Names from the root down, separated by '/'.
    std::string Path() const;

private:
    // A point in this transform's space, in its parent's.
    Vec3 ToParent(Vec3 local) const;

    GameObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
