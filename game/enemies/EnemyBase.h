#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/model/BloodType.h"

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// Straight-line distance between the positions of two objects.
float Distance(const engine::GameObject& a, const engine::GameObject& b);

// The per-frame step of an enemy's current state: one of the enemy's own member functions.
// Enemies switch steps instead of testing flags, so a state table reads as a set of functions.
template <class Enemy>
class EnemyState {
public:
    using Step = void (Enemy::*)();

    void Set(Step step) { step_ = step; }
    bool Is(Step step) const { return step_ == step; }
    bool IsSet() const { return step_ != nullptr; }
    void Run(Enemy& enemy) const {
        if (step_ != nullptr) {
            (enemy.*step_)();
        }
    }

private:
    Step step_ = nullptr;
};

// What every computer-controlled opponent shares: health, team, friendship with the player, the
// current target and the one entry point through which every attacker hurts it. The base never
// moves or attacks; the concrete enemies do, through the hooks below.
class EnemyBase : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Where the special character's close hits spawn blood.
    engine::Handle<engine::GameObject> BloodPoint;
    game::BloodType BloodType = game::BloodType::None;
    // 0 = no side, 1 = SWAT, 2 = prisoners; two different numbers are hostile.
    int Team = 0;

    // The only way to hurt an enemy. No clamp and no guard: exactly 0 hit points is alive, and
    // damage keeps counting once they are negative.
    void GetDamage(float damage, bool byPlayer);
    void SetMinDetectDist(float distance) { _minDetectDist = distance; }
    // Picks the closest hostile registered enemy, or the player when strictly closer and the
    // enemy is neither befriended nor on the player's side. Also scheduled by name.
    void FindClosestTarget();

    bool IsFriendlyToPlayer() const { return _isFriendlyToPlayer; }
    float HitPoints() const { return _hitPoints; }
    float MinDetectDist() const { return _minDetectDist; }
    // Empty when nothing is targeted or the target is gone.
    engine::GameObject* Target() const { return _target.Get(); }
    bool TargetIsPlayer() const { return _targetIsPlayer; }
    EnemyBase* TargetEnemy() const { return _targetEnemyBase.Get(); }

    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
    void OnEnable() override { OnEnableOverride(); }
    void OnDisable() override { OnDisableOverride(); }

protected:
    virtual void OnUpdate() {}
    virtual void OnDisableOverride() {}
    virtual void OnEnableOverride() {}
    virtual void CreateRagdoll() {}
    virtual void OnStart() {}
    virtual void OnGetDamage(bool /*byPlayer*/) {}
    virtual void OnDie(bool /*byPlayer*/) {}

    // Turns the enemy so that its forward axis points at the target; nothing without one.
    void LookAtTarget();
    // The same, keeping only the turn about the vertical, so the enemy stays upright.
    void LookAtTargetUpright();
    // Straight-line distance to the target; only meaningful while there is one.
    float DistanceToTarget() const;
    // Damage can still arrive before the end of the frame removes a dead enemy's body; a death
    // is dealt with once.
    bool IsDying() const;
    // Leaves the registry and the scene.
    void Vanish();

    float _hitPoints = 1.0f;
    float _minDetectDist = 100.0f;
    engine::Handle<engine::GameObject> _target;
    bool _targetIsPlayer = true;
    engine::Handle<EnemyBase> _targetEnemyBase;
    bool _isFriendlyToPlayer = false;
};

} // namespace game
