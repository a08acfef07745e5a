#pragma once

#include "game/model/WeaponType.h"
#include "game/spawning/PickupSpawner.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Offers a rifle or machine gun as a child of the spawner: M16 five times in nine, each of
// MachineGun, Shotgun, Ak47 and Uzi once in nine; never a pistol, None or the sniper rifle.
class WeaponSpawner : public PickupSpawner {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The weapon a draw of any WeaponType value turns into.
    static WeaponType OfferedWeapon(WeaponType drawn);

protected:
    void Offer() override;
};

} // namespace game
