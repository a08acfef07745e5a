#pragma once

#include "game/model/WeaponType.h"

#include <map>
#include <string>

namespace game {

// What every weapon is: how it is held, how it fires, what it is refilled to, what it deals.
class WeaponCatalog {
public:
    WeaponCatalog() = delete;

    // Marks the catalogue as built; later calls do nothing. The shoot commands rely on
    // GetWeaponClass answering None until the first Init of the process.
    static void Init();
    static bool IsInitialized() { return initialized_; }

    // None until Init has run.
    static WeaponClass GetWeaponClass(WeaponType weapon);
    // Pistol and Rifle class: a shot is short and hits once. False until Init has run.
    static bool FiresSingleShots(WeaponType weapon);
    // Pistol1 and Pistol2: they never run out and are not worth picking up.
    static bool IsPistol(WeaponType weapon);
    // The other lookups read the fixed table and need no Init.
    static WeaponPose GetWeaponPose(WeaponType weapon);
    // Ammunition the player is refilled to; 0 means the weapon carries no ammunition bar.
    static int GetAmmoCapacity(WeaponType weapon);
    // Each hit deals it times FireTimeOfHit.
    static float GetDamagePerSecond(WeaponType weapon);

    // Continuous fire hits at most this often, in seconds of scene time.
    static constexpr float kHitInterval = 0.03f;
    // The longest stretch of fire one hit stands for: the gap between hits of continuous fire
    // at 20 frames per second and above, so that the first hit after a pause, or a single
    // shot, deals about what a steady hit deals.
    static constexpr float kMaxFireTimeOfHit = 0.05f;
    // The seconds of fire a hit at `now` stands for when the previous one came at
    // `previousHitTime`: the time since, up to kMaxFireTimeOfHit. Hits come a whole number of
    // frames apart, so a hit per frame, one per two frames and one per five frames all deal
    // the same damage per second.
    static float FireTimeOfHit(float previousHitTime, float now);

    // Back to "not built", as at process start. For the game model's process reset only.
    static void ResetProcessState() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
};

// The three clips a stickman plays for a weapon, fixed at construction.
class WeaponAnimationSet {
public:
    WeaponAnimationSet(std::string shoot, std::string run, std::string idle)
        : shoot_(std::move(shoot))
        , run_(std::move(run))
        , idle_(std::move(idle)) {}

    const std::string& Shoot() const { return shoot_; }
    const std::string& Run() const { return run_; }
    const std::string& Idle() const { return idle_; }

private:
    std::string shoot_;
    std::string run_;
    std::string idle_;
};

using WeaponAnimationDictionary = std::map<WeaponType, WeaponAnimationSet>;

// The clip names of every weapon, as the player controllers and the gun stickman play them:
// handgun clips for no weapon and the pistols, infantry clips for the rest.
WeaponAnimationDictionary MakeWeaponAnimationDictionary();

} // namespace game
