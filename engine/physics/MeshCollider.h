#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// Static level geometry given as triangles, in the object's local space:
//   {"type": "MeshCollider", "vertices": [[x, y, z], ...], "indices": [0, 1, 2, ...]}
// three indices per triangle, counter-clockwise seen from the side one walks on. A mesh collider
// is solid and never part of a dynamic rigid body; content asking for a mesh trigger, or for a
// mesh on a dynamic body, gets a content error and the collider is left out.
class MeshCollider final : public Collider {
public:
    const TriangleMesh& Mesh() const { return mesh_; }
    void SetMesh(TriangleMesh mesh);
    void SetVertices(std::vector<Vec3> vertices);
    void SetIndices(std::vector<int> indices);

    void AppendTriangles(TriangleMesh& mesh) const override;

protected:
    Role PhysicsRole() const override { return Role::StaticMesh; }
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
    std::string ContentProblem() const override;

private:
    TriangleMesh mesh_;
    bool negativeIndex_ = false;
};

} // namespace engine
