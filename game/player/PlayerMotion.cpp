/*
 * Holds the movement and aiming helpers of the player characters. The functions keep no state
 * between calls; only TouchTurning remembers something, the last pointer position of a drag, which
 * Begin sets and Step moves on.
 */
#include "game/player/PlayerMotion.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyBase.h"

namespace game {

namespace {
constexpr float kGroundStickSpeed = 0.3f;
constexpr engine::Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
constexpr float kRayLength = 400.0f;
// The target fan: rays at these heights relative to the body, lowest first.
constexpr int kLowestRay = -9;
constexpr int kHighestRay = 7;
constexpr float kTouchTurnRate = 400.0f;
} // namespace

void PlayerMotion::KeepOnGround(engine::CharacterController& cc, float frameTime) {
    if (cc.IsGrounded()) {
        cc.Move(engine::Vec3(0.0f, -kGroundStickSpeed * frameTime, 0.0f));
        return;
    }
    const auto* physics = cc.engine().FindSubsystem<engine::Physics>();
    // With the default gravity, a 0.02 s frame moves the body down by 0.196 units, the same in
    // each airborne frame.
    cc.Move((physics != nullptr ? physics->Gravity() : kDefaultGravity) * frameTime);
}

float PlayerMotion::TurnPointerX(const engine::Input& input) {
    for (const engine::Touch& touch : input.Touches()) {
        // Touches in the right half are skipped, so a second finger there does not disturb a drag
        // on the left.
        if (touch.position.x < 0.5f) {
            return touch.position.x;
        }
    }
    return input.PointerPosition().x;
}

EnemyBase* PlayerMotion::FindTarget(const engine::Transform& shooter) {
    const auto* physics = shooter.gameObject().engine().FindSubsystem<engine::Physics>();
    if (physics == nullptr) {
        return nullptr;
    }
    const engine::Vec3 origin = shooter.Position();
    const engine::Vec3 direction = shooter.Forward();
    EnemyBase* target = nullptr;
    // The loop stops at the first enemy found, so a lower ray wins even if a higher one would meet
    // a nearer enemy.
    for (int k = kLowestRay; k <= kHighestRay && target == nullptr; ++k) {
        const auto hit = physics->Raycast(origin + engine::Vec3(0.0f, static_cast<float>(k), 0.0f),
                                          direction, kRayLength);
        if (!hit || hit->object == nullptr) {
            continue;
        }
        if (hit->object->CompareTag("Enemy")) {
            target = hit->object->GetComponent<EnemyBase>();
        } else if (hit->object->CompareTag("EnemyHitZone")) {
            target = hit->object->GetComponentInParent<EnemyBase>();
        }
    }
    // The enabled test comes after the search: a disabled enemy ends the loop as well, and the
    // result is then null.
    return target != nullptr && target->Enabled() ? target : nullptr;
}

void TouchTurning::Begin(const engine::Input& input) {
    // Taking the present position as the start keeps the first Step from turning the body by the
    // distance to an earlier drag.
    _lastTouchX = PlayerMotion::TurnPointerX(input);
    _isTurningByTouch = true;
}

void TouchTurning::Step(engine::Transform& body, const engine::Input& input) {
    if (!_isTurningByTouch) {
        return;
    }
    const float x = PlayerMotion::TurnPointerX(input);
    // A move from 0.20 to 0.25 of the screen width turns the body by 20 degrees.
    body.RotateWorld((x - _lastTouchX) * kTouchTurnRate, engine::kUp);
    _lastTouchX = x;
}

} // namespace game
