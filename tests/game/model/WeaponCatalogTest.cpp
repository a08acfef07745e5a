/*
 * Checks the weapon catalogue, the weapon animation sets and the reading of game enumerations from
 * content. A table with one row per weapon holds the expected values, and both the property test
 * and the animation test walk it. The catalogue is state shared by the whole process and is filled
 * by Init, so the fixture resets it before each test and the tests call Init themselves where they
 * need it.
 */
#include "game/model/WeaponCatalog.h"

#include "engine/content/FieldCodec.h"
#include "game/model/BloodType.h"
#include "game/model/FoodType.h"
#include "game/model/GameModel.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::WeaponCatalog;
using game::WeaponClass;
using game::WeaponType;

class WeaponCatalogTest : public ::testing::Test {
protected:
    void SetUp() override { WeaponCatalog::ResetProcessState(); }
};

// Pose and class are kept as text and compared through EnumName, so a row checks both the chosen
// value and the name it is written with.
struct WeaponRow {
    WeaponType weapon;
    const char* name;
    const char* pose;
    const char* weaponClass;
    int capacity;
    float damagePerSecond;
    const char* clipFamily;
};

// A capacity or damage of 0 is an expected value like any other. None and the two pistols share
// the handgun clips, and the remaining weapons use the infantry ones.
const WeaponRow kWeapons[] = {
    {WeaponType::None, "None", "NoWeapon", "None", 0, 0.0f, "handgun"},
    {WeaponType::Pistol1, "Pistol1", "Pistol", "Pistol", 0, 1.1f, "handgun"},
    {WeaponType::Pistol2, "Pistol2", "Pistol", "Pistol", 0, 0.8f, "handgun"},
    {WeaponType::MachineGun, "MachineGun", "MachineGun", "MachineGun", 350, 1.45f, "infantry"},
    {WeaponType::Sniper, "Sniper", "Rifle", "Rifle", 0, 0.0f, "infantry"},
    {WeaponType::Shotgun, "Shotgun", "Rifle", "Rifle", 40, 6.0f, "infantry"},
    {WeaponType::Ak47, "Ak47", "MachineGun", "MachineGun", 300, 1.27f, "infantry"},
    {WeaponType::Uzi, "Uzi", "MachineGun", "MachineGun", 250, 1.4f, "infantry"},
    {WeaponType::M16, "M16", "MachineGun", "MachineGun", 400, 1.32f, "infantry"},
};

TEST_F(WeaponCatalogTest, EveryWeaponHasItsNameAndAllFourProperties) {
    // Fails when a weapon joins the enumeration without a row here, which the loop alone would not
    // notice.
    ASSERT_EQ(std::size(kWeapons), engine::EnumCount<WeaponType>());
    WeaponCatalog::Init();
    for (const WeaponRow& row : kWeapons) {
        EXPECT_EQ(engine::EnumName(row.weapon), row.name);
        EXPECT_EQ(engine::EnumName(WeaponCatalog::GetWeaponPose(row.weapon)), row.pose) << row.name;
        EXPECT_EQ(engine::EnumName(WeaponCatalog::GetWeaponClass(row.weapon)), row.weaponClass)
            << row.name;
        EXPECT_EQ(WeaponCatalog::GetAmmoCapacity(row.weapon), row.capacity) << row.name;
        // Compared without a tolerance, so the catalogue must hold the very same float as the row.
        EXPECT_EQ(WeaponCatalog::GetDamagePerSecond(row.weapon), row.damagePerSecond) << row.name;
    }
}

TEST_F(WeaponCatalogTest, ClassIsNoneUntilTheFirstInit) {
    // Asking before Init is allowed and yields None instead of failing.
    EXPECT_EQ(WeaponCatalog::GetWeaponClass(WeaponType::Shotgun), WeaponClass::None);
    WeaponCatalog::Init();
    EXPECT_EQ(WeaponCatalog::GetWeaponClass(WeaponType::Shotgun), WeaponClass::Rifle);
    // A repeated Init must leave the answers as they were.
    WeaponCatalog::Init();
    EXPECT_EQ(WeaponCatalog::GetWeaponClass(WeaponType::Shotgun), WeaponClass::Rifle);
}

TEST_F(WeaponCatalogTest, TheProcessResetUnbuildsTheCatalogue) {
    WeaponCatalog::Init();
    // Resetting the game model has to reach the catalogue too, although the two are separate
    // classes.
    game::GameModel::ResetProcessState();
    EXPECT_FALSE(WeaponCatalog::IsInitialized());
}

TEST_F(WeaponCatalogTest, AnimationSetsGiveHandgunOrInfantryClips) {
    const game::WeaponAnimationDictionary dictionary = game::MakeWeaponAnimationDictionary();
    // With equal sizes and a successful at() for each row, the dictionary has an entry for each
    // weapon and no others.
    ASSERT_EQ(dictionary.size(), std::size(kWeapons));
    for (const WeaponRow& row : kWeapons) {
        const game::WeaponAnimationSet& set = dictionary.at(row.weapon);
        const std::string family = row.clipFamily;
        // The Uzi row, for example, expects infantry_combat_shoot, infantry_combat_run and
        // infantry_combat_idle.
        EXPECT_EQ(set.Shoot(), family + "_combat_shoot") << row.name;
        EXPECT_EQ(set.Run(), family + "_combat_run") << row.name;
        EXPECT_EQ(set.Idle(), family + "_combat_idle") << row.name;
    }
}

// Runs one JSON value through the field codec and returns the result. A ContentError thrown by the
// codec passes through to the caller, which the last check below relies on.
template <class E>
E ReadField(engine::Engine& engine, const nlohmann::json& value) {
    engine::LoadContext context{engine, "test.json", {}, {}};
    E read{};
    engine::FieldCodec<E>::Read(value, read, context);
    return read;
}

TEST(GameEnums, ContentFieldsReadValueNames) {
    // The world is needed only because a load context refers to an engine.
    testing_support::TestWorld world;
    engine::Engine& engine = world.engine();
    EXPECT_EQ(ReadField<WeaponType>(engine, "Uzi"), WeaponType::Uzi);
    EXPECT_EQ(ReadField<game::WeaponPose>(engine, "Rifle"), game::WeaponPose::Rifle);
    EXPECT_EQ(ReadField<game::FoodType>(engine, "Pizza"), game::FoodType::Pizza);
    EXPECT_EQ(ReadField<game::BloodType>(engine, "ZombieBlood"), game::BloodType::ZombieBlood);
    // A number is accepted as well as a name and is taken as the enumerator's value; an unknown
    // name throws.
    EXPECT_EQ(ReadField<game::BloodType>(engine, 1), game::BloodType::RedBlood);
    EXPECT_THROW(ReadField<game::BloodType>(engine, "GreenBlood"), engine::ContentError);
}

} // namespace
