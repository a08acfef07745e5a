#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The built-in shapes bodies and levels are made of, all centred on their object:
// Box 1 × 1 × 1; Sphere of diameter 1; Capsule and Cylinder 1 wide and 2 tall along Y;
// Plane 10 × 10 in XZ facing +Y; Quad 1 × 1 in XY facing -Z (towards a camera behind it).
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::array<std::string_view, 6> kNames{"Box",      "Sphere", "Capsule",
                                                            "Cylinder", "Plane",  "Quad"};
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Triangles wind counter-clockwise seen from outside, in the world's own right-handed terms.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    Bounds bounds;
};

// Round shapes come in two tessellations; the low one serves shapes small on screen.
enum class MeshDetail { Full, Low };

MeshData BuildPrimitive(PrimitiveShape shape, MeshDetail detail = MeshDetail::Full);
// The bounds of a shape without building it.
Bounds PrimitiveBounds(PrimitiveShape shape);

} // namespace engine
