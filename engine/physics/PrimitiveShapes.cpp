/*
 * Builds Bullet capsule shapes and tessellates boxes and capsules into a TriangleMesh. The two
 * append functions only add to the mesh: each notes the vertex count before it starts and offsets
 * its indices by that, so several shapes can share one mesh. Both wind their triangles
 * counter-clockwise seen from outside.
 */
#include "engine/physics/PrimitiveShapes.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace engine::bullet {

namespace {
constexpr int kSegments = 12;
constexpr int kHemisphereRings = 3;

// Corners are numbered by their bits: 1 = +x, 2 = +y, 4 = +z; each face is listed
// counter-clockwise seen from outside, so its normal points out.
constexpr std::array<std::array<std::uint32_t, 4>, 6> kBoxFaces{{
    {1, 3, 7, 5},
    {0, 4, 6, 2},
    {2, 6, 7, 3},
    {0, 1, 5, 4},
    {4, 5, 7, 6},
    {0, 2, 3, 1},
}};

Vec3 AnyPerpendicular(Vec3 axis) {
    // The cross product of near-parallel vectors is almost zero and cannot be normalized, so an
    // axis close to vertical is crossed with kRight instead. `axis` must have unit length for the
    // 0.9 limit to mean that.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? kUp : kRight;
    return glm::normalize(glm::cross(helper, axis));
}
} // namespace

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, Axis axis) {
    // Bullet's capsule takes the length of the cylinder without its caps. Radius 0.5 and height 2
    // give a cylinder of 1; height 0.8 would give -0.2, which becomes 0 and makes a sphere of
    // radius 0.5.
    const float cylinder = std::max(height - 2.0f * radius, 0.0f);
    if (cylinder <= 0.0f) {
        return std::make_unique<btSphereShape>(radius);
    }
    switch (axis) {
    case Axis::X:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::Z:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case Axis::Y:
        break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void AppendBox(TriangleMesh& mesh, const Mat4& toWorld, Vec3 center, Vec3 size) {
    const Vec3 half = size * 0.5f;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                        (corner & 4) ? 1.0f : -1.0f);
        // For size (2, 4, 6) around the origin, corner 5 has bits 1 and 4 set and lands on (1, -2,
        // 3) before the transform.
        mesh.AddVertex(Vec3(toWorld * Vec4(center + sign * half, 1.0f)));
    }
    // A mirroring transform turns the faces inside out; keep them facing outwards.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    for (const auto& face : kBoxFaces) {
        const std::uint32_t a = first + face[0];
        // Swapping the second and fourth corners reverses the winding: {1, 3, 7, 5} is walked as
        // 1, 5, 7, 3.
        const std::uint32_t b = first + face[mirrored ? 3 : 1];
        const std::uint32_t c = first + face[2];
        const std::uint32_t d = first + face[mirrored ? 1 : 3];
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
    }
}

void AppendCapsule(TriangleMesh& mesh, Vec3 a, Vec3 b, float radius) {
    const Vec3 span = b - a;
    const float length = glm::length(span);
    const Vec3 axis = length > 1e-6f ? span / length : kUp;
    const Vec3 side = AnyPerpendicular(axis);
    const Vec3 front = glm::cross(axis, side);

    // Rings from the pole below `a` to the pole above `b`; the two equators make the cylinder.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    int rings = 0;
    for (int half = 0; half < 2; ++half) {
        const Vec3 centre = half == 0 ? a : b;
        for (int step = 0; step <= kHemisphereRings; ++step) {
            // Latitudes run -90, -60, -30, 0 degrees around `a`, then 0, 30, 60, 90 around `b`: 8
            // rings, 96 vertices. The pole rings keep all 12 vertices so that every ring is
            // indexed alike.
            const int latitudeStep = half == 0 ? step - kHemisphereRings : step;
            const float latitude = glm::half_pi<float>() * static_cast<float>(latitudeStep) /
                                   static_cast<float>(kHemisphereRings);
            for (int segment = 0; segment < kSegments; ++segment) {
                const float angle = glm::two_pi<float>() * static_cast<float>(segment) /
                                    static_cast<float>(kSegments);
                const Vec3 around = side * std::cos(angle) + front * std::sin(angle);
                mesh.AddVertex(centre +
                               radius * (around * std::cos(latitude) + axis * std::sin(latitude)));
            }
            ++rings;
        }
    }
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // The modulo closes each ring: the neighbour of segment 11 is segment 0.
            const auto at = [&](int r, int s) {
                return first + static_cast<std::uint32_t>(r * kSegments + s % kSegments);
            };
            mesh.AddTriangle(at(ring, segment), at(ring, segment + 1), at(ring + 1, segment));
            mesh.AddTriangle(at(ring, segment + 1), at(ring + 1, segment + 1),
                             at(ring + 1, segment));
        }
    }
}

// Signs are dropped before comparing, so a mirroring scale of (-3, 1, 2) gives 3.
float MaxAbs(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace engine::bullet
