/*
 * Handles contact for all pickups in a fixed order: the player's effect, the spawner's wait, then
 * the pickup's own follow-up. Subclasses fill in the first and last steps.
 */
#include "game/spawning/Pickup.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/model/ObjectFactory.h"
#include "game/spawning/PickupSpawner.h"
#include "game/ui/ZombieTip.h"

namespace game {

namespace {
const engine::Vec3 kCollectEffectOffset{0.0f, 0.5f, 0.0f};
}

void Pickup::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) {
        OnPlayerEnter();
    }
    if (PickupSpawner* spawner = ParentSpawner()) {
        spawner->StartEmpty();
    }
    AfterEnter();
}

void Pickup::SpawnCollectEffect() const {
    ObjectFactory::SpawnPickupEffect(transform().Position() + kCollectEffectOffset);
}

void Pickup::ShowSpecialCharacterTip() {
    if (ZombieTip* tip = ZombieTip::Instance.Get()) {
        tip->ShowTip();
    }
}

PickupSpawner* Pickup::ParentSpawner() const {
    const engine::Transform* parent = transform().Parent();
    // Looks at the direct parent alone; a pickup without a parent, or under some other object,
    // restarts no wait.
    return parent != nullptr ? parent->gameObject().GetComponent<PickupSpawner>() : nullptr;
}

} // namespace game
