/*
 * Builds each primitive shape and checks its vertices against PrimitiveBounds and its triangles
 * against their own normals. The parameterised tests run once for every shape in the list at the
 * end, so a new shape is covered only when it is added there.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::PrimitiveShape;
using engine::Vec3;

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveShape> {};

TEST_P(PrimitiveMeshTest, BoundsMatchTheShapesDocumentedSize) {
    const engine::MeshData mesh = engine::BuildPrimitive(GetParam());
    const engine::Bounds expected = engine::PrimitiveBounds(GetParam());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.bounds.min[axis], expected.min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(mesh.bounds.max[axis], expected.max[axis], 1e-4f) << "axis " << axis;
    }
}

TEST_P(PrimitiveMeshTest, TrianglesWindTowardsTheirNormalsAndFaceOutwards) {
    const engine::MeshData mesh = engine::BuildPrimitive(GetParam());
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product points where the winding faces, and the sum of the corner normals
        // gives the rough direction on curved shapes, so only the sign counts. A triangle without
        // area gives 0 and fails too.
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        // Every shape is convex around its centre, so outwards is away from it.
        const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
        // Plane and Quad are flat and enclose nothing, so they have no outward side to test;
        // PrimitiveFacing checks their direction instead.
        if (GetParam() != PrimitiveShape::Plane && GetParam() != PrimitiveShape::Quad) {
            ASSERT_GT(glm::dot(face, centre), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(PrimitiveFacing, PlaneFacesUpAndQuadFacesMinusZ) {
    EXPECT_EQ(engine::BuildPrimitive(PrimitiveShape::Plane).vertices.front().normal, engine::kUp);
    EXPECT_EQ(engine::BuildPrimitive(PrimitiveShape::Quad).vertices.front().normal,
              -engine::kForward);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveShape::Box, PrimitiveShape::Sphere,
                                           PrimitiveShape::Capsule, PrimitiveShape::Cylinder,
                                           PrimitiveShape::Plane, PrimitiveShape::Quad),
                         [](const auto& param) {
                             // The enum name becomes the end of the test name, so GoogleTest needs
                             // it to be unique and free of spaces and punctuation.
                             return std::string(engine::EnumName(param.param));
                         });

} // namespace
