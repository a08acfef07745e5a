#include "game/enemies/ExplosionDamage.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyStickman.h"

namespace game {

void ExplosionDamage::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ExplosionDamage>("ExplosionDamage");
}

void ExplosionDamage::OnTriggerEnter(engine::Collider& other) {
    // Only the stickman's own body counts: its hit zone and limbs are children without the
    // component, so one blast hurts each stickman through one collider.
    if (auto* stickman = other.gameObject().GetComponent<EnemyStickman>()) {
        stickman->GetDamage(kDamage, true);
    }
}

} // namespace game
