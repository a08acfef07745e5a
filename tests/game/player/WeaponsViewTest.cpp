/*
 * Checks how the player's weapons look and sound: which weapon model and arm pose are shown, when
 * muzzle flash, shells and shot sound switch on, and how the sound fades. Tests mostly drive the
 * view directly with SetWeapon() and SetWeaponFiring(), then inspect the firing effect that
 * belongs to the weapon. The weapon is held for a frame before it fires, because the effect has to
 * start up first. A separate suite covers the sounds that are spawned as objects of their own for
 * single shots.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "game/stickman/StickmanSounds.h"
#include "game/stickman/StickmanWeaponsView.h"
#include "game/stickman/WeaponFiring.h"
#include "player/PlayerWorld.h"

#include <string>

namespace {

using game::GameModel;
using game::WeaponType;

class WeaponsViewTest : public game_tests::PlayerWorld {
protected:
    game::StickmanWeaponsView& view() { return *player->GetComponent<game::StickmanWeaponsView>(); }

    // Returns the first firing effect below the player whose weapon matches. It throws when there
    // is none, so the helpers built on it can use the result without a null check.
    game::WeaponFiring& Firing(WeaponType weapon) {
        for (auto* firing : player->GetComponentsInChildren<game::WeaponFiring>(true)) {
            if (firing->WeaponType == weapon) {
                return *firing;
            }
        }
        throw std::runtime_error("no firing effect");
    }

    // Reads the flash object's own active flag, so the answer does not depend on whether its
    // parents are shown.
    bool FlashShown(WeaponType weapon) {
        return Firing(weapon).transform().Find("MuzzleFlash")->gameObject().ActiveSelf();
    }

    // The shot sound sits on the same object as the firing effect, one source for each effect.
    engine::AudioSource& ShotSound(WeaponType weapon) {
        return *Firing(weapon).GetComponent<engine::AudioSource>();
    }

    // Holds `weapon` and lets its effect start up.
    void Hold(WeaponType weapon) {
        view().SetWeapon(weapon);
        world.Step();
    }
};

// The names of the one weapon group and the one arm group that must be visible for a weapon.
struct ShownCase {
    WeaponType weapon;
    const char* model;
    const char* arms;
};

class WeaponShownTest : public WeaponsViewTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(WeaponShownTest, ShowsExactlyTheWeaponAndItsArms) {
    view().SetWeapon(GetParam().weapon);
    // Going through the enum's names checks the hidden groups as well, and a weapon added to the
    // enum is covered without a change here.
    for (const auto name : engine::EnumNames<WeaponType>::kNames) {
        EXPECT_EQ(GroupShown("WeaponGroups/" + std::string(name)), name == GetParam().model)
            << name;
    }
    for (const auto pose : engine::EnumNames<game::WeaponPose>::kNames) {
        // Arm groups are named after the pose with a prefix, so the pose "Pistol" is looked up as
        // "ArmsPistol".
        const std::string arms = "Arms" + std::string(pose);
        EXPECT_EQ(GroupShown("ArmGroups/" + arms), arms == GetParam().arms) << arms;
    }
}

// Several weapons share a pose: both pistols use one, the sniper rifle and shotgun another, and
// the four automatic weapons a third.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponShownTest,
                         ::testing::Values(ShownCase{WeaponType::None, "None", "ArmsNoWeapon"},
                                           ShownCase{WeaponType::Pistol1, "Pistol1", "ArmsPistol"},
                                           ShownCase{WeaponType::Pistol2, "Pistol2", "ArmsPistol"},
                                           ShownCase{WeaponType::MachineGun, "MachineGun",
                                                     "ArmsMachineGun"},
                                           ShownCase{WeaponType::Sniper, "Sniper", "ArmsRifle"},
                                           ShownCase{WeaponType::Shotgun, "Shotgun", "ArmsRifle"},
                                           ShownCase{WeaponType::Ak47, "Ak47", "ArmsMachineGun"},
                                           ShownCase{WeaponType::Uzi, "Uzi", "ArmsMachineGun"},
                                           ShownCase{WeaponType::M16, "M16", "ArmsMachineGun"}));

TEST_F(WeaponsViewTest, PlayersViewFollowsTheModelsWeaponChanges) {
    // The change goes through the model and not through the view, so the view has to pick it up
    // from the model's event.
    GameModel::SetWeapon(WeaponType::M16);
    EXPECT_TRUE(GroupShown("WeaponGroups/M16"));
    view().SetEnabled(false);
    GameModel::SetWeapon(WeaponType::Uzi);
    EXPECT_TRUE(GroupShown("WeaponGroups/M16")) << "a disabled view no longer follows";
}

TEST_F(WeaponsViewTest, FiringWhilePausedChangesNothing) {
    Hold(WeaponType::Ak47);
    // A time scale of zero stands for the pause. The request made during it is dropped and not
    // saved up, so firing has to be requested again once time runs.
    engine().time().SetTimeScale(0.0f);
    view().SetWeaponFiring(true, WeaponType::Ak47);
    EXPECT_FALSE(FlashShown(WeaponType::Ak47));
    engine().time().SetTimeScale(1.0f);
    view().SetWeaponFiring(true, WeaponType::Ak47);
    EXPECT_TRUE(FlashShown(WeaponType::Ak47));
    EXPECT_TRUE(ShotSound(WeaponType::Ak47).IsPlaying());
    EXPECT_FLOAT_EQ(ShotSound(WeaponType::Ak47).Volume(), 0.75f);
}

TEST_F(WeaponsViewTest, SwitchingOffTouchesOnlyTheEffectSwitchedOnLast) {
    Hold(WeaponType::Ak47);
    view().SetWeaponFiring(true, WeaponType::Ak47);
    // The weapon passed when switching off does not select the effect. The view remembers the one
    // it switched on last, so the Ak47 goes dark even though M16 is named.
    view().SetWeaponFiring(false, WeaponType::M16);
    EXPECT_FALSE(FlashShown(WeaponType::Ak47));
    EXPECT_TRUE(Firing(WeaponType::Ak47).IsFading());
}

TEST_F(WeaponsViewTest, ShotSoundFadesOutButKeepsPlaying) {
    Hold(WeaponType::MachineGun);
    view().SetWeaponFiring(true, WeaponType::MachineGun);
    world.Step();
    view().SetWeaponFiring(false, WeaponType::MachineGun);
    world.StepSeconds(0.2f);
    // The volume falls by 2 per second from 0.75, so after 0.2 s it is 0.75 - 0.4 = 0.35. Silence
    // is reached after 0.375 s, and the second wait passes that point, where the volume has to
    // stop at zero.
    EXPECT_NEAR(ShotSound(WeaponType::MachineGun).Volume(), 0.75f - 2.0f * 0.2f, 0.02f);
    world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(ShotSound(WeaponType::MachineGun).Volume(), 0.0f);
    EXPECT_FALSE(Firing(WeaponType::MachineGun).IsFading());
    // The source is only turned down and not stopped, so a later burst can raise the volume again.
    EXPECT_TRUE(ShotSound(WeaponType::MachineGun).IsPlaying());
}

TEST_F(WeaponsViewTest, QuickRestartTurnsTheSoundBackUp) {
    Hold(WeaponType::Uzi);
    view().SetWeaponFiring(true, WeaponType::Uzi);
    world.Step();
    view().SetWeaponFiring(false, WeaponType::Uzi);
    // After 0.1 s the volume is down to about 0.55, so the restart comes in the middle of the
    // fade.
    world.StepSeconds(0.1f);
    ASSERT_TRUE(ShotSound(WeaponType::Uzi).IsPlaying());
    view().SetWeaponFiring(true, WeaponType::Uzi);
    EXPECT_FLOAT_EQ(ShotSound(WeaponType::Uzi).Volume(), 0.75f);
    // The extra frame shows that the restart cancelled the fade. A fade still running would lower
    // the volume again here.
    world.Step();
    EXPECT_FLOAT_EQ(ShotSound(WeaponType::Uzi).Volume(), 0.75f);
}

TEST_F(WeaponsViewTest, ShellsFlyOnlyWhileFiring) {
    Hold(WeaponType::Shotgun);
    const auto& shells = *Firing(WeaponType::Shotgun)
                              .transform()
                              .Find("Shells")
                              ->gameObject()
                              .GetComponent<engine::ParticleEmitter>();
    // Holding the weapon must not eject shells, so this is checked before firing starts.
    EXPECT_FALSE(shells.IsEmitting());
    view().SetWeaponFiring(true, WeaponType::Shotgun);
    EXPECT_TRUE(shells.IsEmitting());
}

// The name of the sound object a weapon must spawn.
struct SoundCase {
    WeaponType weapon;
    const char* spawned;
};

class GunSoundTest : public game_tests::PlayerWorld,
                     public ::testing::WithParamInterface<SoundCase> {};

TEST_P(GunSoundTest, SingleShotWeaponsSpawnTheirSound) {
    player->GetComponent<game::StickmanSounds>()->PlaySound(GetParam().weapon);
    const bool pistol = world.Find("PistolSound") != nullptr;
    const bool shotgun = world.Find("ShotgunSound") != nullptr;
    // Both objects are checked for every weapon, so spawning the wrong sound fails as well as
    // spawning none. Converting to std::string compares the text and not the pointers.
    EXPECT_EQ(pistol, GetParam().spawned == std::string("PistolSound"));
    EXPECT_EQ(shotgun, GetParam().spawned == std::string("ShotgunSound"));
}

INSTANTIATE_TEST_SUITE_P(Weapons, GunSoundTest,
                         ::testing::Values(SoundCase{WeaponType::Pistol1, "PistolSound"},
                                           SoundCase{WeaponType::Pistol2, "PistolSound"},
                                           SoundCase{WeaponType::Shotgun, "ShotgunSound"},
                                           SoundCase{WeaponType::Uzi, ""},
                                           SoundCase{WeaponType::None, ""}));

} // namespace
