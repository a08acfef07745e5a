#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiControl.h"

#include <string>

namespace engine {

class ComponentRegistry;
class GameObject;

// The on-screen joystick: a finger (or the mouse) that goes down inside its rectangle drags the
// `knob` object with it, up to `radius` canvas units from the centre, and the knob's offset
// gives the axes "Horizontal" (right positive) and "Vertical" (up positive), each -1 to 1, with
// a small dead zone. Lifting the finger, hiding or disabling the joystick puts them back to 0.
//
// It also holds the settings of the kit's direct-action mode (JoystickBodyBinding): the speed
// in units per second a full "Vertical" moves a body and the degrees per second a full
// "Horizontal" turns it.
class VirtualJoystick final : public UiControl {
public:
    static void RegisterType(ComponentRegistry& registry);

    Vec2 Axes() const { return axes_; }
    GameObject* Knob() const { return knob_.Get(); }
    void SetKnob(GameObject* knob);
    // 0 uses half the shorter side of the joystick's rectangle.
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone) { deadZone_ = deadZone; }
    float MoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float speed) { moveSpeed_ = speed; }
    float TurnSpeed() const { return turnSpeed_; }
    void SetTurnSpeed(float degreesPerSecond) { turnSpeed_ = degreesPerSecond; }

    bool YieldsDragsToScrollViews() const override { return false; }

    void Awake() override;
    void OnDisable() override { Recentre(); }

protected:
    void OnPointerDown(const UiPointer& pointer) override { Follow(pointer.position); }
    void OnPointerDrag(const UiPointer& pointer) override { Follow(pointer.position); }
    void OnPointerUp(const UiPointer&, bool) override { Recentre(); }

private:
    void Follow(Vec2 pointerPixels);
    void Recentre();
    void Publish(Vec2 axes);
    void PlaceKnob(Vec2 reach, float radiusUnits);

    Handle<GameObject> knob_;
    Vec2 knobHome_{0.0f};
    float radius_ = 0.0f;
    float deadZone_ = 0.1f;
    float moveSpeed_ = 5.0f;
    float turnSpeed_ = 120.0f;
    Vec2 axes_{0.0f};
    // This joystick's name among the axis sources, so two joysticks never overwrite each other.
    std::string source_;
};

} // namespace engine
