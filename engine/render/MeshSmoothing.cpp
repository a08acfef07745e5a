/*
 * Smooths meshes by working on welded points instead of vertices. MeshAdjacency maps each vertex
 * to a point and lists the points joined to it; a smoothing function takes the positions out,
 * moves them for a number of passes, and writes them back through Apply, which also rebuilds
 * normals and bounds. The vertex and index order is kept throughout, so an adjacency fits the mesh
 * it was built from and copies of it.
 */
#include "engine/render/MeshSmoothing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace engine {

namespace {

// Positions closer than this are one point.
constexpr float kWeldTolerance = 1e-5f;

std::tuple<long, long, long> WeldKey(Vec3 p) {
    return {std::lround(p.x / kWeldTolerance), std::lround(p.y / kWeldTolerance),
            std::lround(p.z / kWeldTolerance)};
}

Vec3 Centroid(const std::vector<Vec3>& points, std::span<const std::uint32_t> neighbours,
              Vec3 fallback) {
    // Falling back to the point's own value leaves an unconnected point where it is and avoids
    // dividing by zero.
    if (neighbours.empty()) {
        return fallback;
    }
    Vec3 sum(0.0f);
    for (const std::uint32_t n : neighbours) {
        sum += points[n];
    }
    return sum / static_cast<float>(neighbours.size());
}

} // namespace

MeshAdjacency::MeshAdjacency(const MeshData& mesh) {
    std::map<std::tuple<long, long, long>, std::uint32_t> points;
    pointOfVertex_.reserve(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        // A new key gets the current count as its index, so points are numbered from 0 without
        // gaps; a known key keeps the index it has.
        const auto [found, added] =
            points.try_emplace(WeldKey(vertex.position), static_cast<std::uint32_t>(points.size()));
        pointOfVertex_.push_back(found->second);
    }
    neighbours_.resize(points.size());
    // Links go in both directions at once, so searching one list is enough. An edge shared by two
    // triangles is entered once, or that neighbour would count twice in the centroid. Equal ends,
    // from a triangle whose corners weld together, are skipped so that no point neighbours itself.
    const auto link = [this](std::uint32_t a, std::uint32_t b) {
        if (a != b &&
            std::find(neighbours_[a].begin(), neighbours_[a].end(), b) == neighbours_[a].end()) {
            neighbours_[a].push_back(b);
            neighbours_[b].push_back(a);
        }
    };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = pointOfVertex_[mesh.indices[i]];
        const std::uint32_t b = pointOfVertex_[mesh.indices[i + 1]];
        const std::uint32_t c = pointOfVertex_[mesh.indices[i + 2]];
        link(a, b);
        link(b, c);
        link(c, a);
    }
}

std::vector<Vec3> MeshAdjacency::Positions(const MeshData& mesh) const {
    std::vector<Vec3> points(PointCount());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        // Vertices of one point overwrite each other; they differ by no more than the weld
        // tolerance, so any of them will do.
        points[pointOfVertex_[v]] = mesh.vertices[v].position;
    }
    return points;
}

void MeshAdjacency::Apply(std::span<const Vec3> points, MeshData& mesh) const {
    // Summed per point, so vertices on a seam share one normal and hard edges come out shaded
    // smooth.
    std::vector<Vec3> normals(PointCount(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = pointOfVertex_[mesh.indices[i]];
        const std::uint32_t b = pointOfVertex_[mesh.indices[i + 1]];
        const std::uint32_t c = pointOfVertex_[mesh.indices[i + 2]];
        // Not normalised: larger faces weigh more.
        const Vec3 face = glm::cross(points[b] - points[a], points[c] - points[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max(std::numeric_limits<float>::lowest());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const std::uint32_t point = pointOfVertex_[v];
        mesh.vertices[v].position = points[point];
        const float length = glm::length(normals[point]);
        // A point without faces, or whose faces cancel out, keeps its earlier normal instead of
        // being divided by zero.
        if (length > 0.0f) {
            mesh.vertices[v].normal = normals[point] / length;
        }
        min = glm::min(min, points[point]);
        max = glm::max(max, points[point]);
    }
    // Without vertices, min and max still hold their starting extremes, so the old bounds stay.
    if (!mesh.vertices.empty()) {
        mesh.bounds = Bounds::FromCenterSize((min + max) * 0.5f, max - min);
    }
}

MeshData LaplacianSmooth(const MeshData& mesh, int passes, float weight) {
    const MeshAdjacency adjacency(mesh);
    std::vector<Vec3> points = adjacency.Positions(mesh);
    std::vector<Vec3> next(points.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec3 centroid = Centroid(points, adjacency.Neighbours(i), points[i]);
            // With weight 0.5, a point at 0 whose neighbours lie at 1 and 3 has its centroid at 2
            // and moves to 1. Results go to a second buffer so that the whole pass reads positions
            // from before it.
            next[i] = points[i] + weight * (centroid - points[i]);
        }
        points.swap(next);
    }
    MeshData smoothed = mesh;
    adjacency.Apply(points, smoothed);
    return smoothed;
}

MeshData HcSmooth(const MeshData& mesh, int passes, float alpha, float beta) {
    const MeshAdjacency adjacency(mesh);
    const std::vector<Vec3> original = adjacency.Positions(mesh);
    std::vector<Vec3> points = original;
    std::vector<Vec3> laplacian(points.size());
    std::vector<Vec3> drift(points.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            laplacian[i] = Centroid(points, adjacency.Neighbours(i), points[i]);
            // Drift is how far the Laplacian step went from the reference position. With alpha 0
            // that is the point's place before this pass; with alpha 1 it is the original point.
            drift[i] = laplacian[i] - (alpha * original[i] + (1.0f - alpha) * points[i]);
        }
        // Needs the drift of all neighbours, so it cannot be merged into the loop above. A step
        // from 0 to 2 has drift 2; with beta 0.5 and a mean neighbour drift of 1 the point is
        // pulled back by 1.5, to 0.5.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec3 neighboursDrift = Centroid(drift, adjacency.Neighbours(i), drift[i]);
            points[i] = laplacian[i] - (beta * drift[i] + (1.0f - beta) * neighboursDrift);
        }
    }
    MeshData smoothed = mesh;
    adjacency.Apply(points, smoothed);
    return smoothed;
}

float MeshVolume(const MeshData& mesh) {
    float volume = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The signed volume of the tetrahedron between the triangle and the origin. Triangles
        // facing the origin count against those facing away, so on a closed, evenly wound mesh the
        // sum is the inside, wherever the origin lies.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    // The winding direction decides the sign of the sum.
    return std::abs(volume);
}

} // namespace engine
