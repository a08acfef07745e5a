#pragma once

#include "engine/core/Math.h"
#include "game/model/FoodType.h"
#include "game/model/LevelEnemyKind.h"
#include "game/model/WeaponType.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// Creates the objects that come into being during play from their templates, and is the one
// holder of their resource paths. Every spawn returns null when the template is missing: the
// engine has reported the content error and the caller abandons its step.
class ObjectFactory {
public:
    ObjectFactory() = delete;

    // Paths other parts of the game pass to Spawn themselves.
    static constexpr std::string_view kStickmanPath = "Game/Stickman";
    static constexpr std::string_view kStickmanZombiePath = "Game/StickmanZombie";
    static constexpr std::string_view kEnergyBallPath = "Game/EnergyBall";
    static constexpr std::string_view kPistolSoundPath = "Sounds/Pistol";
    static constexpr std::string_view kShotgunSoundPath = "Sounds/Shotgun";

    // Writes the path to the engine log as one line, then instantiates the template.
    static engine::GameObject* Spawn(std::string_view path, engine::Vec3 position,
                                     engine::Quat rotation);
    // Unlogged, with the identity rotation.
    static engine::GameObject* Spawn(std::string_view path, engine::Vec3 position);

    // The blue template for team 1, the red one for any other team.
    static engine::GameObject* SpawnEnemyStickman(engine::Vec3 position, int team);
    static engine::GameObject* SpawnEnemy(engine::Vec3 position);
    // "Game/Enemy" for LevelEnemyKind::Enemy, else "Game/EnemyZombie", "Game/EnemyMelee" or
    // "Game/EnemySpider"; logged.
    static engine::GameObject* SpawnEnemy(LevelEnemyKind kind, engine::Vec3 position);
    static engine::GameObject* SpawnRagdoll(engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject* SpawnRagdollZombie(engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject* SpawnSpiderRagdoll(engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject* SpawnBloodImpact(engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject* SpawnZombieBloodImpact(engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject* SpawnBulletImpact(engine::Vec3 position, engine::Quat rotation);
    // Unlogged: pickups are collected often.
    static engine::GameObject* SpawnPickupEffect(engine::Vec3 position);
    static engine::GameObject* SpawnPickupAppearEffect(engine::Vec3 position);
    static engine::GameObject* SpawnWeaponPickup(WeaponType weapon, engine::Vec3 position);
    static engine::GameObject* SpawnFoodPickup(FoodType food, engine::Vec3 position);
    static engine::GameObject* SpawnLavaBall(engine::Vec3 position);
    static engine::GameObject* SpawnExplosionLavaBall(engine::Vec3 position);
    static engine::GameObject* SpawnGoodKill(engine::Vec3 position);
    static engine::GameObject* SpawnDoubleKill(engine::Vec3 position);
    static engine::GameObject* SpawnTripleKill(engine::Vec3 position);
    static engine::GameObject* SpawnMegaKill(engine::Vec3 position);

    // Loads "Level<LevelIndex>" on top of the running scene, at the end of the frame.
    static void LoadLevelScene();

    static std::string WeaponPickupPath(WeaponType weapon);
    static std::string FoodPickupPath(FoodType food);
    static std::string LevelSceneName(int level);
};

} // namespace game
