/*
 * Picks the colliders that count as fixed level surfaces and gathers their triangles into one mesh
 * for baking.
 */
#include "engine/navigation/StaticGeometry.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

bool IsStaticLevelGeometry(const Physics& physics, const Collider& collider) {
    if (!collider.InWorld() || collider.IsTrigger() || !collider.NavigationStatic() ||
        dynamic_cast<const CharacterController*>(&collider) != nullptr) {
        return false;
    }
    // With no mover, the collider stays put and counts at once.
    const GameObject* mover = physics.MoverOf(collider.gameObject());
    if (mover == nullptr) {
        return true;
    }
    // Otherwise only a kinematic body on the collider's own object passes; a collider carried by
    // another moving object is refused, even if marked static.
    const Rigidbody* body = collider.AttachedRigidbody();
    return body != nullptr && body->IsKinematic() && mover == &collider.gameObject();
}

TriangleMesh CollectStaticGeometry(const Physics& physics) {
    TriangleMesh geometry;
    for (const Collider* collider : physics.Colliders()) {
        if (IsStaticLevelGeometry(physics, *collider)) {
            collider->AppendTriangles(geometry);
        }
    }
    // Empty when no collider qualifies.
    return geometry;
}

} // namespace engine
