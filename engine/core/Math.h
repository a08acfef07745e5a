#pragma once

// The engine's vector maths: glm, with the axis conventions every module shares.
// The world is right-handed with +Y up; an object looks along its local +Z.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline const Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees, applied about Z, then X, then Y.
Quat EulerDegrees(Vec3 degrees);
Vec3 ToEulerDegrees(const Quat& rotation);

// Rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, Vec3 axis);

// Rotation that looks along `forward` with `up` as close to up as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

bool IsFinite(Vec3 v);

// a + b, held at the int limits instead of overflowing: for counters kept across runs.
int SaturatingAdd(int a, int b);

} // namespace engine
