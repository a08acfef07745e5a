#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    Vec3 point{0.0f};
    // Points away from the surface that was hit, towards the ray's origin side.
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

} // namespace engine
