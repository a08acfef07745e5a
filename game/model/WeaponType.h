#pragma once

#include "engine/content/EnumNames.h"

#include <array>
#include <string_view>

namespace game {

// The value names are used as text (scene object names, resource paths), so they are exact.
enum class WeaponType {
    None = 0,
    Pistol1 = 1,
    Pistol2 = 2,
    MachineGun = 3,
    Sniper = 4,
    Shotgun = 5,
    Ak47 = 6,
    Uzi = 7,
    M16 = 8,
};

// How a stickman holds a weapon; the weapons view shows the arms object "Arms" + this name.
enum class WeaponPose { NoWeapon = 0, Rifle = 1, MachineGun = 2, Pistol = 3 };

// How a weapon fires: pistols and rifles fire short shots, machine guns keep firing.
enum class WeaponClass { None = 0, Pistol = 1, Rifle = 2, MachineGun = 3 };

} // namespace game

template <>
struct engine::EnumNames<game::WeaponType> {
    static constexpr std::array<std::string_view, 9> kNames{
        "None", "Pistol1", "Pistol2", "MachineGun", "Sniper", "Shotgun", "Ak47", "Uzi", "M16"};
};

template <>
struct engine::EnumNames<game::WeaponPose> {
    static constexpr std::array<std::string_view, 4> kNames{"NoWeapon", "Rifle", "MachineGun",
                                                            "Pistol"};
};

template <>
struct engine::EnumNames<game::WeaponClass> {
    static constexpr std::array<std::string_view, 4> kNames{"None", "Pistol", "Rifle",
                                                            "MachineGun"};
};
