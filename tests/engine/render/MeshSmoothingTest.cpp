#include "engine/render/MeshSmoothing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace {

using engine::MeshData;

// A unit-diameter sphere whose points were pushed in or out along their radius by up to 15 %,
// the same for every copy of a seam point.
MeshData NoisySphere() {
    MeshData sphere = engine::BuildPrimitive(engine::PrimitiveShape::Sphere);
    const engine::MeshAdjacency adjacency(sphere);
    std::vector<engine::Vec3> points = adjacency.Positions(sphere);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.15f, 0.15f);
    for (engine::Vec3& point : points) {
        point *= 1.0f + noise(random);
    }
    adjacency.Apply(points, sphere);
    return sphere;
}

// How bumpy the surface is: the mean distance of each point from the centroid of its
// neighbours, as a share of the mean edge length, so a mesh that only shrinks does not count
// as smoother. A finely tessellated smooth surface comes close to 0.
float Roughness(const MeshData& mesh) {
    const engine::MeshAdjacency adjacency(mesh);
    const std::vector<engine::Vec3> points = adjacency.Positions(mesh);
    float offsets = 0.0f;
    float edges = 0.0f;
    int edgeCount = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Vec3 centroid(0.0f);
        for (const std::uint32_t n : adjacency.Neighbours(i)) {
            centroid += points[n];
            edges += glm::distance(points[i], points[n]);
            ++edgeCount;
        }
        centroid /= static_cast<float>(adjacency.Neighbours(i).size());
        offsets += glm::distance(points[i], centroid);
    }
    return (offsets / static_cast<float>(points.size())) / (edges / static_cast<float>(edgeCount));
}

constexpr float kSphereVolume = std::numbers::pi_v<float> / 6.0f;

TEST(MeshSmoothingTest, SeamCopiesOfAPointAreOnePoint) {
    const MeshData sphere = engine::BuildPrimitive(engine::PrimitiveShape::Sphere);
    const engine::MeshAdjacency adjacency(sphere);
    EXPECT_LT(adjacency.PointCount(), sphere.vertices.size());
    for (std::size_t point = 0; point < adjacency.PointCount(); ++point) {
        EXPECT_GE(adjacency.Neighbours(point).size(), 3u) << point;
    }
}

TEST(MeshSmoothingTest, EachPassLeavesTheNoisySphereSmoother) {
    using Smooth = MeshData (*)(const MeshData&, int);
    const std::pair<const char*, Smooth> methods[] = {
        {"Laplacian", [](const MeshData& m, int n) { return engine::LaplacianSmooth(m, n); }},
        {"HC", [](const MeshData& m, int n) { return engine::HcSmooth(m, n); }}};
    for (const auto& [name, smooth] : methods) {
        MeshData mesh = NoisySphere();
        float roughness = Roughness(mesh);
        for (int pass = 1; pass <= 5; ++pass) {
            mesh = smooth(mesh, 1);
            const float next = Roughness(mesh);
            EXPECT_LT(next, roughness) << name << " pass " << pass;
            roughness = next;
        }
        // Nearer the clean sphere than the noisy one.
        const float clean = Roughness(engine::BuildPrimitive(engine::PrimitiveShape::Sphere));
        EXPECT_LT(roughness - clean, Roughness(NoisySphere()) - roughness) << name;
    }
}

TEST(MeshSmoothingTest, HcKeepsTheVolumeFarBetterThanLaplacian) {
    const MeshData noisy = NoisySphere();
    const float before = engine::MeshVolume(noisy);
    EXPECT_NEAR(before, kSphereVolume, kSphereVolume * 0.1f);
    const float laplacian = engine::MeshVolume(engine::LaplacianSmooth(noisy, 10));
    const float hc = engine::MeshVolume(engine::HcSmooth(noisy, 10));
    const float laplacianLoss = (before - laplacian) / before;
    const float hcLoss = std::abs(before - hc) / before;
    EXPECT_GT(laplacianLoss, 0.2f);
    EXPECT_LT(hcLoss, laplacianLoss / 4.0f);
}

TEST(MeshSmoothingTest, SmoothedMeshKeepsItsTrianglesAndGetsFreshNormals) {
    const MeshData noisy = NoisySphere();
    const MeshData smoothed = engine::HcSmooth(noisy, 3);
    EXPECT_EQ(smoothed.indices, noisy.indices);
    ASSERT_EQ(smoothed.vertices.size(), noisy.vertices.size());
    for (const engine::MeshVertex& vertex : smoothed.vertices) {
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        // Outward on a sphere about the origin.
        EXPECT_GT(glm::dot(vertex.normal, vertex.position), 0.0f);
    }
}

TEST(MeshSmoothingTest, ZeroPassesChangeNothing) {
    const MeshData noisy = NoisySphere();
    EXPECT_FLOAT_EQ(engine::MeshVolume(engine::LaplacianSmooth(noisy, 0)),
                    engine::MeshVolume(noisy));
    EXPECT_FLOAT_EQ(engine::MeshVolume(engine::HcSmooth(noisy, 0)), engine::MeshVolume(noisy));
}

} // namespace
