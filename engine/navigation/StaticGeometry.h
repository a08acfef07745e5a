#pragma once

#include "engine/physics/TriangleMesh.h"

namespace engine {

class Collider;
class Physics;

// Whether `collider` is still level geometry for navigation: solid, enabled, marked
// navigation-static, and on nothing that moves (no dynamic body, controller or agent; a
// kinematic body counts only when content marked its collider static).
bool IsStaticLevelGeometry(const Physics& physics, const Collider& collider);

// The surfaces of every static level collider, in world space.
TriangleMesh CollectStaticGeometry(const Physics& physics);

} // namespace engine
