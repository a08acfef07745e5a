#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Edge lengths in the object's axes, before its scale.
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    void AppendTriangles(TriangleMesh& mesh) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
    std::string ContentProblem() const override;

private:
    Vec3 size_{1.0f};
};

} // namespace engine
