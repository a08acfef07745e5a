/*
 * Answers questions about weapons from one constant table with a row per WeaponType, and builds
 * the map from weapon to animation set out of the same rows. Lookups go through StatsOf, which
 * turns an unknown weapon into the row for None. Init only sets a flag, and that flag matters to
 * GetWeaponClass and to FiresSingleShots, which builds on it; the other lookups read the table
 * whether or not Init has run.
 */
#include "game/model/WeaponCatalog.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

namespace {

struct WeaponStats {
    WeaponPose pose;
    WeaponClass weaponClass;
    int ammoCapacity;
    float damagePerSecond;
};

// Indexed by WeaponType.
constexpr std::array<WeaponStats, engine::EnumCount<WeaponType>()> kWeapons{{
    {WeaponPose::NoWeapon, WeaponClass::None, 0, 0.0f},            // None
    {WeaponPose::Pistol, WeaponClass::Pistol, 0, 1.1f},            // Pistol1
    {WeaponPose::Pistol, WeaponClass::Pistol, 0, 0.8f},            // Pistol2
    {WeaponPose::MachineGun, WeaponClass::MachineGun, 350, 1.45f}, // MachineGun
    {WeaponPose::Rifle, WeaponClass::Rifle, 0, 0.0f},              // Sniper
    {WeaponPose::Rifle, WeaponClass::Rifle, 40, 6.0f},             // Shotgun
    {WeaponPose::MachineGun, WeaponClass::MachineGun, 300, 1.27f}, // Ak47
    {WeaponPose::MachineGun, WeaponClass::MachineGun, 250, 1.4f},  // Uzi
    {WeaponPose::MachineGun, WeaponClass::MachineGun, 400, 1.32f}, // M16
}};

// A value cast from an out-of-range number reads as no weapon rather than past the table.
const WeaponStats& StatsOf(WeaponType weapon) {
    // A negative number turns into a huge one when cast to size_t, so the single comparison below
    // catches values off either end of the table.
    const auto index = static_cast<std::size_t>(weapon);
    return index < kWeapons.size() ? kWeapons[index] : kWeapons[0];
}

} // namespace

void WeaponCatalog::Init() {
    initialized_ = true;
}

WeaponClass WeaponCatalog::GetWeaponClass(WeaponType weapon) {
    // Until Init has run, every weapon reports the class None, and FiresSingleShots is false for
    // all of them.
    return initialized_ ? StatsOf(weapon).weaponClass : WeaponClass::None;
}

bool WeaponCatalog::FiresSingleShots(WeaponType weapon) {
    const WeaponClass weaponClass = GetWeaponClass(weapon);
    // The shotgun and the sniper count as single-shot here because their table rows carry the
    // Rifle class.
    return weaponClass == WeaponClass::Pistol || weaponClass == WeaponClass::Rifle;
}

bool WeaponCatalog::IsPistol(WeaponType weapon) {
    // Reads the table directly instead of calling GetWeaponClass, so the answer does not depend on
    // Init.
    return StatsOf(weapon).weaponClass == WeaponClass::Pistol;
}

WeaponPose WeaponCatalog::GetWeaponPose(WeaponType weapon) {
    return StatsOf(weapon).pose;
}

int WeaponCatalog::GetAmmoCapacity(WeaponType weapon) {
    return StatsOf(weapon).ammoCapacity;
}

float WeaponCatalog::GetDamagePerSecond(WeaponType weapon) {
    return StatsOf(weapon).damagePerSecond;
}

float WeaponCatalog::FireTimeOfHit(float previousHitTime, float now) {
    // The time since the previous hit, limited at both ends: a long pause counts as
    // kMaxFireTimeOfHit at most, and a previous time later than now gives 0 rather than a negative
    // duration.
    return std::clamp(now - previousHitTime, 0.0f, kMaxFireTimeOfHit);
}

WeaponAnimationDictionary MakeWeaponAnimationDictionary() {
    const WeaponAnimationSet handgun("handgun_combat_shoot", "handgun_combat_run",
                                     "handgun_combat_idle");
    const WeaponAnimationSet infantry("infantry_combat_shoot", "infantry_combat_run",
                                      "infantry_combat_idle");
    WeaponAnimationDictionary dictionary;
    // Walks the whole enum, so each weapon gets an entry and a newly added one is covered once it
    // has a table row.
    for (std::size_t i = 0; i < engine::EnumCount<WeaponType>(); ++i) {
        const auto weapon = static_cast<WeaponType>(i);
        // None shares the handgun clips with the two pistols. The choice rests on the pose, not
        // the class, so the remaining weapons, with rifle or machine gun poses, get the infantry
        // clips.
        const bool handheld = StatsOf(weapon).pose == WeaponPose::NoWeapon ||
                              StatsOf(weapon).pose == WeaponPose::Pistol;
        dictionary.emplace(weapon, handheld ? handgun : infantry);
    }
    return dictionary;
}

} // namespace game
