#pragma once

#include "engine/core/Handle.h"
#include "game/enemies/EnemyBase.h"

namespace engine {
class Animator;
class BoxCollider;
} // namespace engine

namespace game {

// A practice target in a level: dormant and unhittable until the player walks into its
// activation zone, then it pops up ("Start") and can be shot down ("Death"). It never moves,
// attacks, registers as an enemy or counts as a kill. It replaces the base's start and frame
// steps with its own; the frame step does nothing.
class TrainingEnemy : public EnemyBase {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr const char* kStartState = "Start";
    static constexpr const char* kDeathState = "Death";

    void Start() override;
    void Update() override {}

    // Called by the activation zone: the dummy pops up and can be hit.
    void OnActivate();

protected:
    void OnDie(bool byPlayer) override;

private:
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::BoxCollider> _colliderHit;
};

// The dummy's activation zone, on an object with a trigger collider. At start it puts the
// dummy to sleep; the first body of any kind that enters wakes the dummy, and the zone goes.
class TrainingEnemyActivateTrigger final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<TrainingEnemy> enemy;
    engine::Handle<engine::BoxCollider> _colliderHit;
};

} // namespace game
