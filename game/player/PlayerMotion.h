#pragma once

namespace engine {
class CharacterController;
class Engine;
class Input;
class Transform;
} // namespace engine

namespace game {

class EnemyBase;

// What both player characters do alike with their bodies: keep them on the ground, turn them by
// a finger drag and find the enemy in front of them.
namespace PlayerMotion {

// Grounded bodies are pressed gently onto the floor; airborne ones fall at a constant speed
// equal to gravity's magnitude per second, not an accelerating fall.
void KeepOnGround(engine::CharacterController& cc, float frameTime);

// The horizontal position, as a fraction of the screen width, of the first touch in the left
// half of the screen; without one, the mouse pointer's.
float TurnPointerX(const engine::Input& input);

// The enemy in the line of fire: the first of 17 parallel rays, at heights -9 to 7 around the
// body and lowest first, whose nearest hit is an enemy ("Enemy" on the object itself,
// "EnemyHitZone" on it or an ancestor), provided that enemy's component is enabled.
EnemyBase* FindTarget(const engine::Transform& shooter);

} // namespace PlayerMotion

// A finger dragged over the touch-turn area turns the body by 400 degrees per screen width.
class TouchTurning {
public:
    void Begin(const engine::Input& input);
    void End() { _isTurningByTouch = false; }
    // Turns `body` by the pointer's travel since the last step, while a drag is held.
    void Step(engine::Transform& body, const engine::Input& input);
    bool IsTurning() const { return _isTurningByTouch; }

private:
    bool _isTurningByTouch = false;
    float _lastTouchX = 0.0f;
};

} // namespace game
