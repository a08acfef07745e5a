/*
 * Draws a weapon kind from the tick count, maps it to one that may be offered and spawns its
 * pickup at the spawner's position.
 */
#include "game/spawning/WeaponSpawner.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/ObjectFactory.h"
#include "game/spawning/TickSeededDraw.h"

namespace game {

void WeaponSpawner::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<WeaponSpawner>("WeaponSpawner")
        .Field("_countdown", &WeaponSpawner::_countdown)
        .Method("StartEmpty", &WeaponSpawner::StartEmpty);
}

WeaponType WeaponSpawner::OfferedWeapon(WeaponType drawn) {
    // Sniper turns into M16 while Uzi passes through unchanged. A value added to WeaponType would
    // pass through too, unless it is listed here.
    switch (drawn) {
    case WeaponType::None:
    case WeaponType::Pistol1:
    case WeaponType::Pistol2:
    case WeaponType::Sniper:
        return WeaponType::M16;
    default:
        return drawn;
    }
}

void WeaponSpawner::Offer() {
    const WeaponType weapon =
        OfferedWeapon(DrawEnumByTick<WeaponType>(engine().time().TickCount()));
    const engine::Vec3 position = transform().Position();
    engine::GameObject* pickup = ObjectFactory::SpawnWeaponPickup(weapon, position);
    ObjectFactory::SpawnPickupAppearEffect(position);
    // The appear effect plays even when no pickup came back.
    if (pickup != nullptr) {
        pickup->transform().SetParent(&transform());
    }
}

} // namespace game
