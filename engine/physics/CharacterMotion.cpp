#include "engine/physics/CharacterMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The gap kept between the capsule and whatever it touches, so that the next sweep does not
// start in contact.
constexpr float kSkin = 0.02f;
// How far below the capsule ground still counts as under its feet.
constexpr float kGroundProbe = 2.0f * kSkin;
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-5f;

class MotionSolver {
public:
    MotionSolver(const CapsuleWorld& world, Vec3 start, const MotionLimits& limits)
        : world_(world)
        , limits_(limits)
        , position_(start) {}

    Vec3 Position() const { return position_; }

    void Depenetrate() {
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            const Vec3 push = world_.Penetration(position_);
            if (glm::length(push) < kTiny) {
                return;
            }
            position_ += push;
        }
    }

    // Moves straight up by at most `distance`; returns how far it got.
    float Rise(float distance) {
        if (distance <= 0.0f) {
            return 0.0f;
        }
        float travel = distance;
        if (const auto contact = world_.Sweep(position_, kUp, distance + kSkin)) {
            travel = std::clamp(contact->distance - kSkin, 0.0f, distance);
        }
        position_.y += travel;
        return travel;
    }

    void Slide(Vec3 motion) {
        const Vec3 intended = motion;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = glm::length(motion);
            if (length < kTiny) {
                return;
            }
            const Vec3 direction = motion / length;
            const auto contact = world_.Sweep(position_, direction, length + kSkin);
            if (!contact) {
                position_ += motion;
                return;
            }
            const float travel = std::clamp(contact->distance - kSkin, 0.0f, length);
            position_ += direction * travel;
            const Vec3 left = direction * (length - travel);
            const Vec3 wall = WallNormal(contact->normal);
            motion = left - glm::dot(left, wall) * wall;
            // Never let a corner send the character back the way it came.
            if (glm::dot(motion, intended) <= 0.0f) {
                return;
            }
        }
    }

    // Moves down by `distance`, landing on what lies below; true when that is ground.
    bool Descend(float distance) {
        const auto contact = world_.Sweep(position_, -kUp, distance + kSkin + kGroundProbe);
        if (!contact) {
            position_.y -= distance;
            return false;
        }
        // Closer than the skin means it sank in a little: lift it back by up to the skin.
        const float travel = std::clamp(contact->distance - kSkin, -kSkin, distance);
        position_.y -= travel;
        if (IsGround(contact->normal)) {
            return true;
        }
        SlideDown(distance - travel, contact->normal);
        return false;
    }

private:
    // Too steep to stand on: the rest of the fall runs down along the slope.
    void SlideDown(float distance, Vec3 slope) {
        const Vec3 fall(0.0f, -distance, 0.0f);
        const Vec3 along = fall - glm::dot(fall, slope) * slope;
        const float length = glm::length(along);
        if (length < kTiny) {
            return;
        }
        const Vec3 direction = along / length;
        float travel = length;
        if (const auto contact = world_.Sweep(position_, direction, length + kSkin)) {
            travel = std::clamp(contact->distance - kSkin, 0.0f, length);
        }
        position_ += direction * travel;
    }

    bool IsGround(Vec3 normal) const { return normal.y >= limits_.minGroundNormalY; }

    // Ground the character may climb keeps its slope; anything steeper acts as an upright wall.
    Vec3 WallNormal(Vec3 normal) const {
        if (IsGround(normal)) {
            return normal;
        }
        const Vec3 flat(normal.x, 0.0f, normal.z);
        const float length = glm::length(flat);
        return length > kTiny ? flat / length : normal;
    }

    const CapsuleWorld& world_;
    const MotionLimits& limits_;
    Vec3 position_;
};
} // namespace

MotionResult SolveCharacterMotion(const CapsuleWorld& world, Vec3 start, Vec3 motion,
                                  const MotionLimits& limits, bool wasGrounded) {
    MotionSolver solver(world, start, limits);
    solver.Depenetrate();

    const Vec3 horizontal(motion.x, 0.0f, motion.z);
    const bool walking = glm::length(horizontal) > kTiny;
    const float stepUp = walking && wasGrounded ? limits.stepOffset : 0.0f;
    const float climbed = solver.Rise(std::max(motion.y, 0.0f) + stepUp);
    const float stepped = std::min(climbed, stepUp);

    solver.Slide(horizontal);
    const bool onGround = solver.Descend(stepped + std::max(-motion.y, 0.0f));
    // Moving upwards (a jump) leaves the ground even when it started there.
    return {solver.Position(), onGround && motion.y <= 0.0f};
}

} // namespace engine
