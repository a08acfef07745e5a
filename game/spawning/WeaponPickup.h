#pragma once

#include "game/model/WeaponType.h"
#include "game/spawning/Pickup.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Gives the player its weapon with full ammunition. Each weapon has its own template, which
// sets `_weaponType` to the weapon in its name.
class WeaponPickup : public Pickup {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    WeaponType GetWeaponType() const { return _weaponType; }

protected:
    void OnPlayerEnter() override;

private:
    WeaponType _weaponType = WeaponType::None;
};

} // namespace game
