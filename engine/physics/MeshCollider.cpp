/*
 * Turns authored triangles into a Bullet mesh shape for collision and into world-space triangles
 * for navigation. Setters replace the data and ask for a rebuild; physics then checks
 * ContentProblem before it calls CreateShape, so the shape is built only from indices that fit the
 * vertices.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <algorithm>

namespace engine {

namespace {
// Bullet's mesh shape reads the triangles where they lie, so the shape carries its own copy.
class OwnedMeshShape final : public btBvhTriangleMeshShape {
public:
    static std::unique_ptr<OwnedMeshShape> Create(const TriangleMesh& mesh, Vec3 scale) {
        auto data = std::make_unique<Data>();
        data->vertices.reserve(mesh.vertices.size() * 3);
        for (const Vec3& vertex : mesh.vertices) {
            // Scale is multiplied into the copied vertices, so the Bullet shape itself needs no
            // scaling.
            const Vec3 scaled = vertex * scale;
            data->vertices.insert(data->vertices.end(), {scaled.x, scaled.y, scaled.z});
        }
        data->indices.assign(mesh.indices.begin(), mesh.indices.end());
        data->array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.TriangleCount()), data->indices.data(), 3 * sizeof(int),
            static_cast<int>(mesh.vertices.size()), data->vertices.data(), 3 * sizeof(btScalar));
        return std::unique_ptr<OwnedMeshShape>(new OwnedMeshShape(std::move(data)));
    }

private:
    // Kept on the heap so that the array and the buffers it points into stay at the same addresses
    // when ownership moves.
    struct Data {
        std::vector<btScalar> vertices;
        std::vector<int> indices;
        std::unique_ptr<btTriangleIndexVertexArray> array;
    };

    // The base is built before data_, so it reads the array through the parameter; moving the
    // pointer afterwards does not move the data.
    explicit OwnedMeshShape(std::unique_ptr<Data> data)
        : btBvhTriangleMeshShape(data->array.get(), true)
        , data_(std::move(data)) {}

    std::unique_ptr<Data> data_;
};

bool FlattenedByScale(Vec3 scale) {
    return scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f;
}
} // namespace

void MeshCollider::SetMesh(TriangleMesh mesh) {
    mesh_ = std::move(mesh);
    negativeIndex_ = false;
    ShapeChanged();
}

void MeshCollider::SetVertices(std::vector<Vec3> vertices) {
    mesh_.vertices = std::move(vertices);
    ShapeChanged();
}

void MeshCollider::SetIndices(std::vector<int> indices) {
    // Checked on the signed input, before the copy into the mesh's own index type; ContentProblem
    // reports it later.
    negativeIndex_ = std::any_of(indices.begin(), indices.end(), [](int i) { return i < 0; });
    mesh_.indices.assign(indices.begin(), indices.end());
    ShapeChanged();
}

void MeshCollider::AppendTriangles(TriangleMesh& mesh) const {
    const Mat4 toWorld = transform().LocalToWorld();
    // The target may already hold other colliders' vertices: with 8 present, this mesh's index 2
    // becomes 10.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& vertex : mesh_.vertices) {
        mesh.AddVertex(Vec3(toWorld * Vec4(vertex + Center(), 1.0f)));
    }
    // A negative determinant means the scale mirrors the mesh, which turns each triangle's winding
    // round; swapping two corners keeps its front on the side one walks on.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
        const std::uint32_t a = first + mesh_.indices[i];
        const std::uint32_t b = first + mesh_.indices[i + 1];
        const std::uint32_t c = first + mesh_.indices[i + 2];
        mirrored ? mesh.AddTriangle(a, c, b) : mesh.AddTriangle(a, b, c);
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vec3 scale) const {
    if (FlattenedByScale(scale)) {
        return nullptr;
    }
    return OwnedMeshShape::Create(mesh_, scale);
}

// The first problem found is the one returned. Vertices and indices can be set one after the
// other, so a mismatch here may be just a passing state.
std::string MeshCollider::ContentProblem() const {
    if (IsTrigger()) {
        return "a mesh collider cannot be a trigger";
    }
    // On a kinematic body the mesh is allowed, but its StaticMesh role still gives it a collision
    // object of its own.
    if (const Rigidbody* body = GetComponent<Rigidbody>();
        body != nullptr && !body->IsKinematic()) {
        return "a mesh collider cannot be part of a dynamic rigid body";
    }
    if (mesh_.Empty()) {
        return "a mesh needs at least one triangle";
    }
    if (mesh_.indices.size() % 3 != 0) {
        return "indices must come in threes, got " + std::to_string(mesh_.indices.size());
    }
    const auto outside = std::find_if(mesh_.indices.begin(), mesh_.indices.end(),
                                      [&](auto i) { return i >= mesh_.vertices.size(); });
    if (negativeIndex_ || outside != mesh_.indices.end()) {
        return "an index lies outside the " + std::to_string(mesh_.vertices.size()) + " vertices";
    }
    if (!std::all_of(mesh_.vertices.begin(), mesh_.vertices.end(), IsFinite)) {
        return "a vertex is not a finite number";
    }
    return {};
}

} // namespace engine
