#include "game/enemies/TrainingEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"

namespace game {

namespace {

void SetColliderEnabled(engine::BoxCollider* collider, bool enabled) {
    if (collider != nullptr) {
        collider->SetEnabled(enabled);
    }
}

} // namespace

void TrainingEnemy::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<TrainingEnemy>("TrainingEnemy")
        .Inherits("EnemyBase")
        .Field("_animator", &TrainingEnemy::_animator)
        .Field("_colliderHit", &TrainingEnemy::_colliderHit)
        .Method("OnActivate", &TrainingEnemy::OnActivate);
}

void TrainingEnemy::Start() {
    _hitPoints = 0.2f;
}

void TrainingEnemy::OnActivate() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->Play(kStartState);
    }
    SetColliderEnabled(_colliderHit.Get(), true);
}

void TrainingEnemy::OnDie(bool /*byPlayer*/) {
    // Down once: the component goes at the end of the frame, and damage until then finds it
    // already falling.
    if (!Enabled()) {
        return;
    }
    if (engine::Animator* animator = _animator.Get()) {
        animator->Play(kDeathState);
    }
    SetColliderEnabled(_colliderHit.Get(), false);
    SetEnabled(false);
    engine().Destroy(*this);
}

void TrainingEnemyActivateTrigger::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<TrainingEnemyActivateTrigger>("TrainingEnemyActivateTrigger")
        .Field("enemy", &TrainingEnemyActivateTrigger::enemy)
        .Field("_colliderHit", &TrainingEnemyActivateTrigger::_colliderHit);
}

void TrainingEnemyActivateTrigger::Start() {
    // Something may have walked in during the physics step before this first start.
    if (gameObject().IsDestroyed()) {
        return;
    }
    SetColliderEnabled(_colliderHit.Get(), false);
    if (TrainingEnemy* dummy = enemy.Get()) {
        dummy->SetEnabled(false);
    }
}

void TrainingEnemyActivateTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
    // The zone is gone at the end of this frame; a second body entering meanwhile finds the
    // dummy already awake.
    if (gameObject().IsDestroyed()) {
        return;
    }
    if (TrainingEnemy* dummy = enemy.Get()) {
        dummy->SetEnabled(true);
        dummy->OnActivate();
    }
    engine().Destroy(gameObject());
}

} // namespace game
