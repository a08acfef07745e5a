/*
 * Keeps an enemy's hit points and chooses and faces its target, leaving reactions to the virtual
 * hooks. FindClosestTarget stores the choice in a handle, which the look and distance methods read
 * afresh on each call, so a target that has gone counts as none.
 */
#include "game/enemies/EnemyBase.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/model/GameModel.h"
#include "game/stickman/PlayerBodies.h"

#include <glm/geometric.hpp>

namespace game {

namespace {

// Nothing farther than this is ever chosen as a target.
constexpr float kMaxTargetDistance = 10000.0f;

// The standard player's body, or else the special character's; null when neither lives.
engine::GameObject* PlayerObject() {
    engine::GameObject* player = PlayerBodies::Standard();
    return player != nullptr ? player : PlayerBodies::Special();
}

} // namespace

float Distance(const engine::GameObject& a, const engine::GameObject& b) {
    return glm::distance(a.transform().Position(), b.transform().Position());
}

void EnemyBase::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<EnemyBase>("EnemyBase")
        .Field("BloodPoint", &EnemyBase::BloodPoint)
        .Field("BloodType", &EnemyBase::BloodType)
        .Field("_hitPoints", &EnemyBase::_hitPoints)
        .Field("_minDetectDist", &EnemyBase::_minDetectDist)
        .Field("Team", &EnemyBase::Team)
        .Method("SetMinDetectDist", &EnemyBase::SetMinDetectDist)
        .Method("FindClosestTarget", &EnemyBase::FindClosestTarget);
}

void EnemyBase::GetDamage(float damage, bool byPlayer) {
    _hitPoints -= damage;
    // Runs on the killing hit too, before OnDie, with the hit points already reduced.
    OnGetDamage(byPlayer);
    // Each further hit on negative hit points calls OnDie again: 1 less 1.5 is -0.5 and dies, and
    // another hit of 1 makes -1.5 and calls it once more. Overrides can test IsDying to act once.
    if (_hitPoints < 0.0f) {
        OnDie(byPlayer);
    }
}

void EnemyBase::FindClosestTarget() {
    _targetIsPlayer = false;
    float bestDistance = kMaxTargetDistance;
    engine::GameObject* candidate = nullptr;

    if (GameModel::Enemies) {
        for (const auto& entry : *GameModel::Enemies) {
            EnemyBase* other = entry.Get();
            if (other == nullptr || other == this || !GameModel::AreEnemies(Team, other->Team)) {
                continue;
            }
            const float distance = Distance(gameObject(), other->gameObject());
            // Strictly closer, so on a tie the earlier entry stays. With enemies at 8 and 5 and
            // the player at 5, the enemy at 5 is kept.
            if (distance < bestDistance) {
                candidate = &other->gameObject();
                _targetEnemyBase = other;
                bestDistance = distance;
            }
        }
    }

    if (!_isFriendlyToPlayer && Team != GameModel::TeamIndex) {
        if (engine::GameObject* player = PlayerObject();
            player != nullptr && Distance(gameObject(), *player) < bestDistance) {
            candidate = player;
            _targetIsPlayer = true;
        }
    }
    // Null when nothing qualified, which drops the previous target.
    _target = candidate;
}

void EnemyBase::LookAtTarget() {
    engine::GameObject* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    const engine::Vec3 toTarget = target->transform().Position() - transform().Position();
    // Normalizing a zero vector would give NaNs, so an enemy exactly at its target keeps its
    // rotation.
    if (glm::dot(toTarget, toTarget) > 0.0f) {
        transform().SetRotation(engine::LookRotation(glm::normalize(toTarget)));
    }
}

void EnemyBase::LookAtTargetUpright() {
    // Without a target this turns nothing, yet the steps below still level the current facing:
    // forward (0.6, 0.8, 0) flattens to (0.6, 0, 0) and becomes (1, 0, 0).
    LookAtTarget();
    const engine::Vec3 forward = transform().Forward();
    const engine::Vec3 flat(forward.x, 0.0f, forward.z);
    if (glm::dot(flat, flat) > 0.0f) {
        transform().SetRotation(engine::LookRotation(glm::normalize(flat)));
    }
}

bool EnemyBase::IsDying() const {
    return gameObject().IsDestroyed();
}

void EnemyBase::Vanish() {
    // Unregistered first, so other enemies' searches stop finding it while its body waits to be
    // removed.
    GameModel::UnregisterEnemy(this);
    engine().Destroy(gameObject());
}

float EnemyBase::DistanceToTarget() const {
    const engine::GameObject* target = _target.Get();
    // Zero also stands for no target, so a range test alone would pass; check the target first.
    return target != nullptr ? Distance(gameObject(), *target) : 0.0f;
}

} // namespace game
