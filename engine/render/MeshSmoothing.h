#pragma once

#include "engine/render/PrimitiveMesh.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Which vertices of a mesh are joined by an edge. Vertices at the same position (the seams
// where a primitive repeats a point for another normal or texture coordinate) count as one,
// so smoothing never tears a mesh open along them.
class MeshAdjacency {
public:
    explicit MeshAdjacency(const MeshData& mesh);

    std::size_t PointCount() const { return neighbours_.size(); }
    // The welded point of each vertex.
    std::span<const std::uint32_t> PointOfVertex() const { return pointOfVertex_; }
    std::span<const std::uint32_t> Neighbours(std::size_t point) const {
        return neighbours_[point];
    }

    std::vector<Vec3> Positions(const MeshData& mesh) const;
    // Writes welded points back to every vertex, with normals recomputed from the faces.
    void Apply(std::span<const Vec3> points, MeshData& mesh) const;

private:
    std::vector<std::uint32_t> pointOfVertex_;
    std::vector<std::vector<std::uint32_t>> neighbours_;
};

// Moves each vertex `weight` of the way towards the centroid of its neighbours, `passes` times.
// Smooth, but a closed mesh shrinks with every pass.
MeshData LaplacianSmooth(const MeshData& mesh, int passes, float weight = 1.0f);

// Humphrey's-classes smoothing: a Laplacian step, then each vertex is pushed back by a blend
// of its own and its neighbours' drift from where they were, which keeps the volume.
// `alpha` ties the result to the original points, `beta` weighs a vertex's own drift.
MeshData HcSmooth(const MeshData& mesh, int passes, float alpha = 0.0f, float beta = 0.5f);

// The enclosed volume of a closed mesh.
float MeshVolume(const MeshData& mesh);

} // namespace engine
