#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale stretches its radius by the largest axis.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void AppendTriangles(TriangleMesh& mesh) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
    std::string ContentProblem() const override;

private:
    float WorldRadius() const;

    float radius_ = 0.5f;
};

} // namespace engine
