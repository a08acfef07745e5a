/*
 * Turns each spawn request into a resource path, a position and a rotation, and has the engine's
 * Resources create the object. The named spawns pick a path constant or build one from an enum
 * name, then pass through one of the two Spawn overloads, which meet in Instantiate. The overload
 * with a rotation logs the path first and the one without does not, so the choice of overload
 * decides what appears in the log. Level scenes follow the same pattern, with a name built from
 * the level number and handed to the scene loader. The engine is fetched from GameModel at each
 * call and is not kept here.
 */
#include "game/model/ObjectFactory.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"

#include <array>

namespace game {

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

constexpr std::string_view kEnemyBluePath = "Game/EnemyBlue";
constexpr std::string_view kEnemyRedPath = "Game/EnemyRed";
// Shared by the SpawnEnemy overload without a kind and by the first entry of the table below, so
// both create the same template.
constexpr std::string_view kLevelsEnemyPath = "Game/Enemy";
// Indexed by LevelEnemyKind.
constexpr std::array<std::string_view, engine::EnumCount<LevelEnemyKind>()> kLevelEnemyPaths{
    kLevelsEnemyPath, "Game/EnemyZombie", "Game/EnemyMelee", "Game/EnemySpider"};
constexpr std::string_view kRagdollPath = "Game/Ragdoll";
constexpr std::string_view kRagdollZombiePath = "Game/RagdollZombie";
constexpr std::string_view kSpiderRagdollPath = "Game/SpiderRagdoll";
constexpr std::string_view kBloodImpactPath = "Game/BloodImpact";
constexpr std::string_view kZombieBloodImpactPath = "Game/ZombieBloodImpact";
constexpr std::string_view kBulletImpactPath = "Game/BulletImpact";
constexpr std::string_view kPickupEffectPath = "Game/Pickup";
constexpr std::string_view kPickupAppearEffectPath = "Game/WeaponPickups/SpawnPickup";
// Completed by WeaponPickupPath with the weapon's enum name: the name "Uzi" gives
// "Game/WeaponPickups/PickupUzi". The resource names therefore have to follow the enum names.
constexpr std::string_view kWeaponPickupPrefix = "Game/WeaponPickups/Pickup";
constexpr std::string_view kFoodPickupPrefix = "Game/FoodPickups/Pickup";
constexpr std::string_view kLavaBallPath = "Game/LavaBall";
constexpr std::string_view kExplosionLavaBallPath = "Game/ExplosionLavaBall";
constexpr std::string_view kGoodKillPath = "TextEffects/GoodKill";
constexpr std::string_view kDoubleKillPath = "TextEffects/DoubleKill";
constexpr std::string_view kTripleKillPath = "TextEffects/TripleKill";
constexpr std::string_view kMegaKillPath = "TextEffects/MegaKill";
constexpr std::string_view kLevelScenePrefix = "Level";

constexpr int kBlueTeam = 1;

// Does no logging itself, which is what lets the two Spawn overloads differ. A null result passes
// through both of them unchanged.
GameObject* Instantiate(std::string_view path, Vec3 position, Quat rotation) {
    return GameModel::BoundEngine().GetSubsystem<engine::Resources>().Instantiate(path, position,
                                                                                  rotation);
}

// The logged form with the identity rotation.
GameObject* SpawnLogged(std::string_view path, Vec3 position) {
    // The identity rotation is spelled out to select the logging overload. Leaving it off would
    // still compile, but would call the two-argument Spawn and the log line would vanish.
    return ObjectFactory::Spawn(path, position, engine::kIdentityRotation);
}

} // namespace

GameObject* ObjectFactory::Spawn(std::string_view path, Vec3 position, Quat rotation) {
    // Written before the template is instantiated, so a path whose template turns out to be
    // missing is in the log as well.
    GameModel::BoundEngine().log().Write(path);
    return Instantiate(path, position, rotation);
}

GameObject* ObjectFactory::Spawn(std::string_view path, Vec3 position) {
    return Instantiate(path, position, engine::kIdentityRotation);
}

GameObject* ObjectFactory::SpawnEnemyStickman(Vec3 position, int team) {
    return SpawnLogged(team == kBlueTeam ? kEnemyBluePath : kEnemyRedPath, position);
}

GameObject* ObjectFactory::SpawnEnemy(Vec3 position) {
    return SpawnLogged(kLevelsEnemyPath, position);
}

GameObject* ObjectFactory::SpawnEnemy(LevelEnemyKind kind, Vec3 position) {
    // The enumerator's number is the table index, so Spider = 3 picks the last entry and a
    // reordered enum needs a reordered table. A value cast from outside the enum makes at() throw
    // std::out_of_range instead of reading past the end.
    return SpawnLogged(kLevelEnemyPaths.at(static_cast<std::size_t>(kind)), position);
}

GameObject* ObjectFactory::SpawnRagdoll(Vec3 position, Quat rotation) {
    return Spawn(kRagdollPath, position, rotation);
}

GameObject* ObjectFactory::SpawnRagdollZombie(Vec3 position, Quat rotation) {
    return Spawn(kRagdollZombiePath, position, rotation);
}

GameObject* ObjectFactory::SpawnSpiderRagdoll(Vec3 position, Quat rotation) {
    return Spawn(kSpiderRagdollPath, position, rotation);
}

GameObject* ObjectFactory::SpawnBloodImpact(Vec3 position, Quat rotation) {
    return Spawn(kBloodImpactPath, position, rotation);
}

GameObject* ObjectFactory::SpawnZombieBloodImpact(Vec3 position, Quat rotation) {
    return Spawn(kZombieBloodImpactPath, position, rotation);
}

GameObject* ObjectFactory::SpawnBulletImpact(Vec3 position, Quat rotation) {
    return Spawn(kBulletImpactPath, position, rotation);
}

GameObject* ObjectFactory::SpawnPickupEffect(Vec3 position) {
    // Passing a rotation here, even the identity, would switch to the logging overload and write a
    // line for each pickup collected.
    return Spawn(kPickupEffectPath, position);
}

GameObject* ObjectFactory::SpawnPickupAppearEffect(Vec3 position) {
    return SpawnLogged(kPickupAppearEffectPath, position);
}

GameObject* ObjectFactory::SpawnWeaponPickup(WeaponType weapon, Vec3 position) {
    // The path is a temporary string that SpawnLogged sees as a string_view. It lives until this
    // full expression ends, which covers the whole call, but the view must not be kept after that.
    return SpawnLogged(WeaponPickupPath(weapon), position);
}

GameObject* ObjectFactory::SpawnFoodPickup(FoodType food, Vec3 position) {
    return SpawnLogged(FoodPickupPath(food), position);
}

GameObject* ObjectFactory::SpawnLavaBall(Vec3 position) {
    return SpawnLogged(kLavaBallPath, position);
}

GameObject* ObjectFactory::SpawnExplosionLavaBall(Vec3 position) {
    return SpawnLogged(kExplosionLavaBallPath, position);
}

GameObject* ObjectFactory::SpawnGoodKill(Vec3 position) {
    return SpawnLogged(kGoodKillPath, position);
}

GameObject* ObjectFactory::SpawnDoubleKill(Vec3 position) {
    return SpawnLogged(kDoubleKillPath, position);
}

GameObject* ObjectFactory::SpawnTripleKill(Vec3 position) {
    return SpawnLogged(kTripleKillPath, position);
}

GameObject* ObjectFactory::SpawnMegaKill(Vec3 position) {
    return SpawnLogged(kMegaKillPath, position);
}

void ObjectFactory::LoadLevelScene() {
    // LevelIndex is read at the moment of the call, so it has to hold the wanted level beforehand;
    // changing it afterwards does not alter this request.
    GameModel::BoundEngine().scenes().LoadScene(LevelSceneName(GameModel::LevelIndex),
                                                engine::SceneLoadMode::Additive);
}

std::string ObjectFactory::WeaponPickupPath(WeaponType weapon) {
    // Both views become strings first because two string_views cannot be joined with +.
    return std::string(kWeaponPickupPrefix) + std::string(engine::EnumName(weapon));
}

std::string ObjectFactory::FoodPickupPath(FoodType food) {
    return std::string(kFoodPickupPrefix) + std::string(engine::EnumName(food));
}

std::string ObjectFactory::LevelSceneName(int level) {
    // The number is not padded: 7 gives "Level7" and 12 gives "Level12", so scene names must not
    // carry leading zeros.
    return std::string(kLevelScenePrefix) + std::to_string(level);
}

} // namespace game
