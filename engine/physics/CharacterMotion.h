#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

// What a character's capsule runs into, as the motion solver sees the world.
class CapsuleWorld {
public:
    struct Contact {
        // How far the capsule's centre travelled along the sweep before touching.
        float distance;
        Vec3 normal;
    };

    virtual ~CapsuleWorld() = default;
    // First solid contact of the capsule moved from `from` along the unit `direction`.
    virtual std::optional<Contact> Sweep(Vec3 from, Vec3 direction, float distance) const = 0;
    // The shortest way out of the deepest overlap at `at`, or zero when the capsule is free.
    virtual Vec3 Penetration(Vec3 at) const = 0;
};

struct MotionLimits {
    float stepOffset = 0.3f;
    // Cosine of the steepest slope that still counts as ground.
    float minGroundNormalY = 0.7071f;
};

struct MotionResult {
    Vec3 position;
    bool grounded = false;
};

// Moves a capsule centred at `start` by `motion`: out of any overlap first, up by the step
// offset, along the ground sliding on what it meets, then back down to the ground. Pure
// geometry over `world`, so any frame rate gives the same path for the same total motion.
MotionResult SolveCharacterMotion(const CapsuleWorld& world, Vec3 start, Vec3 motion,
                                  const MotionLimits& limits, bool wasGrounded);

} // namespace engine
