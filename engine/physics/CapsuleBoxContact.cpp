#include "engine/physics/CapsuleBoxContact.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::bullet {

namespace {
// Steps of the search for the segment's point nearest the box; each narrows the stretch by
// the golden ratio, to well under a millimetre of a limb.
constexpr int kSearchSteps = 16;
const float kGolden = (std::sqrt(5.0f) - 1.0f) / 2.0f;
// A point of the segment this near (as a fraction of its length) one already taken is left out.
constexpr float kSamePoint = 0.1f;

btVector3 Clamp(const btVector3& point, const btVector3& half) {
    return {std::clamp(point.x(), -half.x(), half.x()), std::clamp(point.y(), -half.y(), half.y()),
            std::clamp(point.z(), -half.z(), half.z())};
}

// The nearest point of the box's surface to `point` and the way out of the box there, both in
// the box's frame; the distance is negative for a point inside.
struct Nearest {
    btVector3 onBox;
    btVector3 normal;
    float distance;
};

Nearest NearestOnBox(const btVector3& point, const btVector3& half) {
    const btVector3 clamped = Clamp(point, half);
    const btVector3 out = point - clamped;
    const float distance = out.length();
    if (distance > SIMD_EPSILON) {
        return {clamped, out / distance, distance};
    }
    // Inside: out through the nearest face.
    int face = 0;
    float depth = half.x() - std::abs(point.x());
    for (int axis = 1; axis < 3; ++axis) {
        const float axisDepth = half[axis] - std::abs(point[axis]);
        if (axisDepth < depth) {
            depth = axisDepth;
            face = axis;
        }
    }
    btVector3 normal(0.0f, 0.0f, 0.0f);
    normal[face] = point[face] < 0.0f ? -1.0f : 1.0f;
    btVector3 onBox = point;
    onBox[face] = normal[face] * half[face];
    return {onBox, normal, -depth};
}

float SquaredDistanceOutside(const btVector3& point, const btVector3& half) {
    return (point - Clamp(point, half)).length2();
}

// The point of segment a-b nearest the box, as a fraction of the way from a. The distance to a
// convex shape is convex along a line, so a golden-section search finds its least.
float NearestAlong(const btVector3& a, const btVector3& b, const btVector3& half) {
    float low = 0.0f;
    float high = 1.0f;
    float left = high - kGolden;
    float right = low + kGolden;
    float atLeft = SquaredDistanceOutside(a.lerp(b, left), half);
    float atRight = SquaredDistanceOutside(a.lerp(b, right), half);
    for (int step = 0; step < kSearchSteps; ++step) {
        if (atLeft <= atRight) {
            high = right;
            right = left;
            atRight = atLeft;
            left = high - kGolden * (high - low);
            atLeft = SquaredDistanceOutside(a.lerp(b, left), half);
        } else {
            low = left;
            left = right;
            atLeft = atRight;
            right = low + kGolden * (high - low);
            atRight = SquaredDistanceOutside(a.lerp(b, right), half);
        }
    }
    return (low + high) * 0.5f;
}

// The part of segment a-b over the box's face across `axis`, as fractions of the way from a;
// empty (first > second) where it passes beside the face.
std::pair<float, float> OverFace(const btVector3& a, const btVector3& b, const btVector3& half,
                                 int axis) {
    float first = 0.0f;
    float second = 1.0f;
    for (int across = 0; across < 3; ++across) {
        if (across == axis) {
            continue;
        }
        const float run = b[across] - a[across];
        if (std::abs(run) < SIMD_EPSILON) {
            if (std::abs(a[across]) > half[across]) {
                return {1.0f, 0.0f};
            }
            continue;
        }
        const float enter = (-half[across] - a[across]) / run;
        const float leave = (half[across] - a[across]) / run;
        first = std::max(first, std::min(enter, leave));
        second = std::min(second, std::max(enter, leave));
    }
    return {first, second};
}

// Where along segment a-b the capsule may touch the box: its ends, where it comes closest,
// and, lying over a face, where it leaves the face on either side, so a limb across a narrow
// beam rests on both of the beam's edges rather than tipping over one.
std::vector<float> Touchpoints(const btVector3& a, const btVector3& b, const btVector3& half) {
    std::vector<float> points{0.0f, 1.0f};
    const auto add = [&](float along) {
        if (std::none_of(points.begin(), points.end(),
                         [&](float taken) { return std::abs(taken - along) < kSamePoint; })) {
            points.push_back(along);
        }
    };
    const float closest = NearestAlong(a, b, half);
    const btVector3 normal = NearestOnBox(a.lerp(b, closest), half).normal;
    const auto [first, second] = OverFace(a, b, half, normal.absolute().maxAxis());
    if (first <= second) {
        add(first);
        add(second);
    }
    add(closest);
    return points;
}
} // namespace

CapsuleBoxContact::CapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& info,
                                     const btCollisionObjectWrapper* first,
                                     const btCollisionObjectWrapper* second, bool boxFirst)
    : btActivatingCollisionAlgorithm(info, first, second)
    , boxFirst_(boxFirst) {
    const btCollisionObject* capsule = (boxFirst ? second : first)->getCollisionObject();
    const btCollisionObject* box = (boxFirst ? first : second)->getCollisionObject();
    if (m_dispatcher->needsCollision(capsule, box)) {
        manifold_ = m_dispatcher->getNewManifold(capsule, box);
    }
}

CapsuleBoxContact::~CapsuleBoxContact() {
    if (manifold_ != nullptr) {
        m_dispatcher->releaseManifold(manifold_);
    }
}

void CapsuleBoxContact::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ != nullptr) {
        manifolds.push_back(manifold_);
    }
}

void CapsuleBoxContact::processCollision(const btCollisionObjectWrapper* first,
                                         const btCollisionObjectWrapper* second,
                                         const btDispatcherInfo&, btManifoldResult* result) {
    if (manifold_ == nullptr) {
        return;
    }
    const btCollisionObjectWrapper& capsuleSide = *(boxFirst_ ? second : first);
    const btCollisionObjectWrapper& boxSide = *(boxFirst_ ? first : second);
    const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleSide.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*boxSide.getCollisionShape());
    const btTransform& boxPose = boxSide.getWorldTransform();
    const btTransform& capsulePose = capsuleSide.getWorldTransform();

    btVector3 tip(0.0f, 0.0f, 0.0f);
    tip[capsule.getUpAxis()] = capsule.getHalfHeight();
    // The segment in the box's frame.
    const btVector3 a = boxPose.invXform(capsulePose(tip));
    const btVector3 b = boxPose.invXform(capsulePose(-tip));
    const btVector3 half = box.getHalfExtentsWithMargin();
    const float reach = manifold_->getContactBreakingThreshold();
    const float radius = capsule.getRadius();

    result->setPersistentManifold(manifold_);
    for (const float along : Touchpoints(a, b, half)) {
        const Nearest nearest = NearestOnBox(a.lerp(b, along), half);
        const float gap = nearest.distance - radius;
        if (gap < reach) {
            result->addContactPoint(boxPose.getBasis() * nearest.normal, boxPose(nearest.onBox),
                                    gap);
        }
    }
    if (manifold_->getNumContacts() > 0) {
        result->refreshContactPoints();
    }
}

btCollisionAlgorithm*
CapsuleBoxContact::Maker::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxContact));
    return new (memory) CapsuleBoxContact(info, first, second, m_swapped);
}

} // namespace engine::bullet
