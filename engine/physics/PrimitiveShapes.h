#pragma once

// Shape building and surface tessellation shared by the collider types.

#include "engine/core/Math.h"
#include "engine/physics/TriangleMesh.h"

#include <memory>

class btCollisionShape;

namespace engine::bullet {

enum class Axis { X = 0, Y = 1, Z = 2 };

// A capsule of `radius` whose ends' centres lie `height - 2 * radius` apart along `axis`
// (a sphere when the height is not above the diameter).
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, Axis axis);

// A box of `size` around `center`, in the local space that `toWorld` maps to the world.
void AppendBox(TriangleMesh& mesh, const Mat4& toWorld, Vec3 center, Vec3 size);
// A capsule with its end spheres centred on `a` and `b` (a sphere when they coincide).
void AppendCapsule(TriangleMesh& mesh, Vec3 a, Vec3 b, float radius);

// Largest absolute component, for shapes that can only scale uniformly.
float MaxAbs(Vec3 v);

} // namespace engine::bullet
