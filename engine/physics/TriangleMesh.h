#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// An indexed triangle soup: what colliders hand to the navigation baker, and what a mesh
// collider is made of.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    // Three per triangle, counter-clockwise seen from the walkable side.
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(Vec3 vertex) {
        vertices.push_back(vertex);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
};

} // namespace engine
