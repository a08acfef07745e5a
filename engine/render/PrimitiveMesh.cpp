/*
 * Builds vertices and triangles for the primitive shapes, centred on the origin. BuildPrimitive
 * picks a function that feeds a MeshBuilder with flat rectangles, discs or a profile spun about Y,
 * then takes the finished mesh out. Triangles all pass through one method that drops those without
 * area and settles their winding. PrimitiveBounds states the sizes again as constants, so a
 * changed dimension must be changed in both places.
 */
#include "engine/render/PrimitiveMesh.h"

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Segments around and rings from pole to pole of the round shapes.
struct Tessellation {
    int segments;
    int rings;
};

// Ring counts should stay even, because the capsule gives half of them to each end.
Tessellation TessellationOf(MeshDetail detail) {
    return detail == MeshDetail::Full ? Tessellation{12, 8} : Tessellation{6, 4};
}

// Collects vertices and triangles; every triangle is turned to face along its vertices' normals,
// so the shape code below only has to say which corners belong together.
class MeshBuilder {
public:
    explicit MeshBuilder(Tessellation tessellation)
        : segments_(tessellation.segments) {}

    // Bounds grow with each vertex, used by a triangle or not. Indices have 16 bits, which limits
    // a mesh to 65536 vertices; the largest here, the full capsule, has 130.
    std::uint16_t Add(Vec3 position, Vec3 normal, Vec2 uv) {
        mesh_.vertices.push_back({position, normal, uv});
        mesh_.bounds.Encapsulate(position);
        return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
    }

    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        const auto& v = mesh_.vertices;
        const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // A tolerance rather than a test for zero, because the cosine of a quarter turn is not
        // exactly 0 in floats and leaves the pole a tiny radius.
        if (glm::dot(face, face) < 1e-12f) {
            return; // the poles of a lathe: no area to draw
        }
        const Vec3 normal = v[a].normal + v[b].normal + v[c].normal;
        // The face points against its normals, so swapping two corners turns it round. The plane
        // shows this: its first triangle has the cross product (0, -100, 0) while its normal
        // points up.
        if (glm::dot(face, normal) < 0.0f) {
            std::swap(b, c);
        }
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // Corners must follow the rim in order, since the split runs from a to c. Where two corners
    // meet at a pole, one of the two triangles has no area and is dropped.
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A flat rectangle through `center` spanned by the half axes `u` and `v`.
    void Face(Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
        // Each face adds four vertices of its own, so neighbouring faces keep separate normals and
        // a hard edge.
        const auto a = Add(center - u - v, normal, {0.0f, 0.0f});
        const auto b = Add(center + u - v, normal, {1.0f, 0.0f});
        const auto c = Add(center + u + v, normal, {1.0f, 1.0f});
        const auto d = Add(center - u + v, normal, {0.0f, 1.0f});
        Quad(a, b, c, d);
    }

    // A surface of revolution about Y through profile points (radius, height) with their
    // normals in the (radius, height) plane.
    struct ProfilePoint {
        float radius;
        float height;
        Vec2 normal;
    };
    void Lathe(const std::vector<ProfilePoint>& profile) {
        const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
        // One column more than segments: the last lies on the first again but has u = 1 instead of
        // 0. Sharing the first column would squeeze the whole texture backwards into the last
        // segment.
        const int columns = segments_ + 1;
        for (std::size_t ring = 0; ring < profile.size(); ++ring) {
            const ProfilePoint& p = profile[ring];
            // Follows the index of the profile point, not its height. A profile needs at least two
            // points, or this divides by zero.
            const float v = static_cast<float>(ring) / static_cast<float>(profile.size() - 1);
            for (int segment = 0; segment <= segments_; ++segment) {
                const float u = static_cast<float>(segment) / segments_;
                const float angle = u * glm::two_pi<float>();
                const float c = std::cos(angle);
                const float s = std::sin(angle);
                // Swings the profile point around Y; the normal's first part is the outward one
                // and turns with it.
                Add({p.radius * c, p.height, p.radius * s},
                    glm::normalize(Vec3(p.normal.x * c, p.normal.y, p.normal.x * s)), {u, v});
            }
        }
        for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
            for (int segment = 0; segment < segments_; ++segment) {
                const auto at = [&](std::size_t r, int s) {
                    // Vertices lie ring after ring. With 13 columns, ring 2 and segment 3 is
                    // vertex 29 past `first`.
                    return static_cast<std::uint16_t>(first + r * columns + s);
                };
                Quad(at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1),
                     at(ring, segment + 1));
            }
        }
    }

    void Disc(float height, float radius, Vec3 normal) {
        // A fan around a centre vertex. The rim is added anew even where a side already has one,
        // because the cap needs its own flat normal.
        const auto center = Add({0.0f, height, 0.0f}, normal, {0.5f, 0.5f});
        const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
        for (int segment = 0; segment <= segments_; ++segment) {
            const float angle = static_cast<float>(segment) / segments_ * glm::two_pi<float>();
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            Add({radius * c, height, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        }
        for (int segment = 0; segment < segments_; ++segment) {
            Triangle(center, static_cast<std::uint16_t>(first + segment),
                     static_cast<std::uint16_t>(first + segment + 1));
        }
    }

    // Moves the mesh out, so it is the last call on a builder.
    MeshData Take() { return std::move(mesh_); }

private:
    int segments_;
    MeshData mesh_;
};

// Points of a half circle of `radius` around height `center`, from angle `from` to `to`.
void AddArc(std::vector<MeshBuilder::ProfilePoint>& profile, float radius, float center, float from,
            float to, int steps) {
    // Both ends are included, giving one point more than steps: two steps from -90 to 0 degrees
    // give -90, -45 and 0. Steps must be above zero.
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({radius * normal.x, center + radius * normal.y, normal});
    }
}

MeshData BuildBox() {
    // Flat faces ignore the tessellation; it only satisfies the constructor.
    MeshBuilder builder({1, 1});
    const float h = 0.5f;
    // On all six faces the cross product of the two half axes points into the box, so textures
    // read the same way round. Turning one axis would mirror that face's texture, while Triangle
    // would still correct the winding.
    builder.Face({h, 0, 0}, {0, 0, h}, {0, h, 0}, kRight);
    builder.Face({-h, 0, 0}, {0, 0, -h}, {0, h, 0}, -kRight);
    builder.Face({0, h, 0}, {h, 0, 0}, {0, 0, h}, kUp);
    builder.Face({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, -kUp);
    builder.Face({0, 0, h}, {-h, 0, 0}, {0, h, 0}, kForward);
    builder.Face({0, 0, -h}, {h, 0, 0}, {0, h, 0}, -kForward);
    return builder.Take();
}

MeshData BuildSphere(Tessellation tessellation) {
    std::vector<MeshBuilder::ProfilePoint> profile;
    // Runs from the bottom pole to the top, so v rises with height.
    AddArc(profile, 0.5f, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), tessellation.rings);
    MeshBuilder builder(tessellation);
    builder.Lathe(profile);
    return builder.Take();
}

MeshData BuildCapsule(Tessellation tessellation) {
    std::vector<MeshBuilder::ProfilePoint> profile;
    // Two quarter arcs centred at -0.5 and 0.5 make a height of 2. The straight side needs no
    // points of its own: the lathe joins the end of the lower arc to the start of the upper one.
    AddArc(profile, 0.5f, -0.5f, -glm::half_pi<float>(), 0.0f, tessellation.rings / 2);
    AddArc(profile, 0.5f, 0.5f, 0.0f, glm::half_pi<float>(), tessellation.rings / 2);
    MeshBuilder builder(tessellation);
    builder.Lathe(profile);
    return builder.Take();
}

MeshData BuildCylinder(Tessellation tessellation) {
    MeshBuilder builder(tessellation);
    // Both profile points have level normals, so the side is shaded round while the separate discs
    // keep the rims sharp.
    builder.Lathe({{0.5f, -1.0f, {1.0f, 0.0f}}, {0.5f, 1.0f, {1.0f, 0.0f}}});
    builder.Disc(1.0f, 0.5f, kUp);
    builder.Disc(-1.0f, 0.5f, -kUp);
    return builder.Take();
}

MeshData BuildPlane() {
    MeshBuilder builder({1, 1});
    // Half axes of 5 make a 10 by 10 square, with triangles facing up only.
    builder.Face({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, kUp);
    return builder.Take();
}

MeshData BuildQuad() {
    MeshBuilder builder({1, 1});
    builder.Face({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, -kForward);
    return builder.Take();
}

} // namespace

MeshData BuildPrimitive(PrimitiveShape shape, MeshDetail detail) {
    // Only the sphere, capsule and cylinder use the detail; the flat shapes come out the same at
    // either setting.
    const Tessellation tessellation = TessellationOf(detail);
    switch (shape) {
    case PrimitiveShape::Box:
        return BuildBox();
    case PrimitiveShape::Sphere:
        return BuildSphere(tessellation);
    case PrimitiveShape::Capsule:
        return BuildCapsule(tessellation);
    case PrimitiveShape::Cylinder:
        return BuildCylinder(tessellation);
    case PrimitiveShape::Plane:
        return BuildPlane();
    case PrimitiveShape::Quad:
        return BuildQuad();
    }
    // Reached only by a value that is none of the enumerators, which yields an empty mesh.
    return {};
}

// Answers without building a mesh, and for both levels of detail. The coarse round shapes do not
// quite fill the box: with six segments a sphere reaches about 0.433 along Z, not 0.5.
Bounds PrimitiveBounds(PrimitiveShape shape) {
    switch (shape) {
    case PrimitiveShape::Box:
    case PrimitiveShape::Sphere:
        return Bounds::FromCenterSize(Vec3(0.0f), Vec3(1.0f));
    case PrimitiveShape::Capsule:
    case PrimitiveShape::Cylinder:
        return Bounds::FromCenterSize(Vec3(0.0f), {1.0f, 2.0f, 1.0f});
    case PrimitiveShape::Plane:
        return Bounds::FromCenterSize(Vec3(0.0f), {10.0f, 0.0f, 10.0f});
    case PrimitiveShape::Quad:
        return Bounds::FromCenterSize(Vec3(0.0f), {1.0f, 1.0f, 0.0f});
    }
    return {};
}

} // namespace engine
