/*
 * Turns mouse and touch input into PointerDown, PointerDrag and PointerUp calls on controls. A
 * press finds its control by a walk over the canvas trees and stores it in captures_, keyed by
 * pointer; later moves and the release go to that captured control, not to whatever lies under the
 * pointer by then. Route first lifts pointers whose control is lost, then handles the mouse, then
 * the touches. Presses made through PressControl use the same map, so a control has at most one
 * holder whatever pressed it.
 */
#include "engine/ui/UiPointerRouter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// An enabled control makes its object a target even when it takes no input; that is how it
// swallows a press. Images and labels count only while enabled and marked as raycast targets.
bool IsRaycastTarget(const GameObject& object) {
    for (const UiControl* control : object.GetComponents<UiControl>()) {
        if (control->Enabled()) {
            return true;
        }
    }
    const UiImage* image = object.GetComponent<UiImage>();
    const UiLabel* label = object.GetComponent<UiLabel>();
    return (image != nullptr && image->Enabled() && image->RaycastTarget()) ||
           (label != nullptr && label->Enabled() && label->RaycastTarget());
}

// The first enabled control on the object or its ancestors.
UiControl* ControlAtOrAbove(GameObject& object) {
    for (Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        for (UiControl* control : t->gameObject().GetComponents<UiControl>()) {
            // AcceptsInput is deliberately not the test here: an enabled control that takes no
            // input ends the climb, and Grab then refuses the press instead of passing it to a
            // control further up.
            if (control->Enabled()) {
                return control;
            }
        }
    }
    return nullptr;
}

// The search starts at the parent, so a scroll view is not taken for its own enclosing one. If the
// view found takes no input, none further out is tried.
UiScrollView* EnclosingScrollView(const UiControl& control) {
    const Transform* parent = control.transform().Parent();
    if (parent == nullptr) {
        return nullptr;
    }
    UiScrollView* scroll = parent->gameObject().GetComponentInParent<UiScrollView>();
    return scroll != nullptr && scroll->AcceptsInput() ? scroll : nullptr;
}

// How far a finger must travel before a drag counts as scrolling rather than a shaky press.
float ScrollThreshold(Vec2 screenPixels) {
    // 1.5 percent of the shorter side, but at least 6 pixels: a 1080 by 1920 screen gives 16.2,
    // while 320 by 240 would give 3.6 and gets 6.
    return std::max(6.0f, 0.015f * std::min(screenPixels.x, screenPixels.y));
}
} // namespace

void UiPointerRouter::Route(const Input& input, std::span<UiCanvas* const> canvases,
                            Vec2 screenPixels) {
    canvases_ = canvases;
    screen_ = screenPixels;
    // Runs before the new input, so a control that was destroyed or switched off since the last
    // frame gets no further drags and its pointer is free for a new press.
    ReleaseLostControls();
    RouteMouse(input, screenPixels);
    RouteTouches(input, screenPixels);
    // The span only views the caller's list, so it is dropped here. PressControl and Lift may run
    // between calls because they do not read it.
    canvases_ = {};
}

void UiPointerRouter::RouteMouse(const Input& input, Vec2 screenPixels) {
    const PointerId mouse{PointerId::Source::Mouse, 0};
    const Vec2 position = input.PointerPosition() * screenPixels;
    if (input.PointerPressedThisFrame()) {
        Down(mouse, position);
    } else if (input.PointerHeld()) {
        Move(mouse, position);
    }
    // Tested apart from the press, because both can fall into one frame; a quick click then still
    // gets its Down and its Up.
    if (input.PointerReleasedThisFrame()) {
        Up(mouse, position);
    }
}

void UiPointerRouter::RouteTouches(const Input& input, Vec2 screenPixels) {
    for (const Touch& touch : input.Touches()) {
        const PointerId finger{PointerId::Source::Touch, touch.id};
        const Vec2 position = touch.position * screenPixels;
        switch (touch.phase) {
        case Touch::Phase::Began:
            Down(finger, position);
            break;
        case Touch::Phase::Moved:
            Move(finger, position);
            break;
        case Touch::Phase::Ended:
            Up(finger, position);
            break;
        case Touch::Phase::Stationary:
            break;
        }
    }
}

bool UiPointerRouter::PressControl(PointerId pointer, UiControl& control) {
    const Rect rect = control.ScreenRect();
    // Goes straight to Grab without a hit test, so the press reaches the control even when
    // something covers its centre.
    return Grab(pointer, control, rect.Min() + rect.Size() * 0.5f);
}

void UiPointerRouter::Lift(PointerId pointer, bool inside) {
    const auto it = captures_.find(pointer);
    if (it == captures_.end()) {
        return;
    }
    // Copied and erased before the callback, so code run by PointerUp already finds the control
    // free and cannot invalidate the data still in use.
    const Capture capture = it->second;
    captures_.erase(it);
    if (UiControl* control = capture.control.Get()) {
        UiPointer lifted = capture.pointer;
        lifted.delta = Vec2(0.0f);
        control->PointerUp(lifted, inside && control->AcceptsInput());
    }
}

std::optional<UiPointerRouter::PointerId>
UiPointerRouter::HolderOf(const UiControl& control) const {
    for (const auto& [pointer, capture] : captures_) {
        if (capture.control == &control) {
            return pointer;
        }
    }
    return std::nullopt;
}

void UiPointerRouter::ReleaseLostControls() {
    // Collected first, because Lift erases from captures_ and would break the loop over it.
    std::vector<PointerId> lost;
    for (const auto& [pointer, capture] : captures_) {
        const UiControl* control = capture.control.Get();
        if (control == nullptr || !control->AcceptsInput()) {
            lost.push_back(pointer);
        }
    }
    for (const PointerId& pointer : lost) {
        Lift(pointer, false);
    }
}

UiControl* UiPointerRouter::ControlAt(Vec2 point, std::span<UiCanvas* const> canvases,
                                      Vec2 screenPixels) const {
    GameObject* topmost = nullptr;
    VisitUiTree(canvases, screenPixels, [&](const UiNode& node) {
        // The visit goes from back to front, so each later match replaces the one before and the
        // last one is the topmost.
        if (node.blocksRaycasts && node.Shows(point) && IsRaycastTarget(node.object)) {
            topmost = &node.object;
        }
    });
    return topmost != nullptr ? ControlAtOrAbove(*topmost) : nullptr;
}

UiControl* UiPointerRouter::HitControl(Vec2 point) const {
    return ControlAt(point, canvases_, screen_);
}

void UiPointerRouter::Down(PointerId pointer, Vec2 position) {
    // A pointer that goes down while still captured has missed its release; it is lifted first, or
    // Grab would refuse the new press.
    if (captures_.contains(pointer)) {
        Up(pointer, position);
    }
    if (UiControl* control = HitControl(position)) {
        Grab(pointer, *control, position);
    }
}

bool UiPointerRouter::Grab(PointerId pointer, UiControl& control, Vec2 position) {
    // Keeps the pairing one to one: a second finger on a held control gets nothing, and a pointer
    // cannot hold two controls.
    if (!control.AcceptsInput() || HolderOf(control) || captures_.contains(pointer)) {
        return false;
    }
    const UiPointer down{position, position, Vec2(0.0f)};
    // Stored before PointerDown is called, so HolderOf already answers correctly inside the
    // callback.
    captures_[pointer] = Capture{Handle<UiControl>(control), down};
    control.PointerDown(down);
    return true;
}

void UiPointerRouter::Move(PointerId pointer, Vec2 position) {
    const auto it = captures_.find(pointer);
    if (it == captures_.end()) {
        return;
    }
    Capture& capture = it->second;
    // The delta is taken against the previous position and so must come before that is
    // overwritten: from (100, 100) to (110, 100) it is (10, 0).
    capture.pointer.delta = position - capture.pointer.position;
    capture.pointer.position = position;
    if (capture.pointer.delta == Vec2(0.0f)) {
        return;
    }
    HandOverToScrollView(capture);
    // Read from the capture only now, since the hand-over may have put the scroll view there; it
    // then receives this very drag.
    if (UiControl* control = capture.control.Get()) {
        control->PointerDrag(capture.pointer);
    }
}

void UiPointerRouter::HandOverToScrollView(Capture& capture) {
    UiControl* control = capture.control.Get();
    if (control == nullptr || !control->YieldsDragsToScrollViews()) {
        return;
    }
    UiScrollView* scroll = EnclosingScrollView(*control);
    if (scroll == nullptr || HolderOf(*scroll)) {
        return;
    }
    // Measured from the press, and only along axes the view scrolls. With a threshold of 16.2, a
    // travel of (40, 10) in a vertical view stays with the control, while (0, 20) starts
    // scrolling.
    const Vec2 travel = capture.pointer.position - capture.pointer.pressPosition;
    const float along = std::max(scroll->Horizontal() ? std::abs(travel.x) : 0.0f,
                                 scroll->Vertical() ? std::abs(travel.y) : 0.0f);
    if (along < ScrollThreshold(screen_)) {
        return;
    }
    UiPointer handedOver = capture.pointer;
    handedOver.delta = Vec2(0.0f);
    // The old control is lifted with inside false, so its press ends as if the pointer had left
    // it.
    control->PointerUp(handedOver, false);
    capture.control = Handle<UiControl>(static_cast<UiControl*>(scroll));
    handedOver.pressPosition = handedOver.position;
    scroll->PointerDown(handedOver);
    // The drag that crossed the threshold scrolls at once, so the content follows the finger.
    capture.pointer.delta = travel;
}

void UiPointerRouter::Up(PointerId pointer, Vec2 position) {
    const auto it = captures_.find(pointer);
    if (it == captures_.end()) {
        return;
    }
    // The last movement is delivered as a drag first. That can run control code which lifts the
    // pointer, so the capture is looked up again afterwards.
    Move(pointer, position);
    const auto still = captures_.find(pointer);
    if (still == captures_.end()) {
        return;
    }
    UiControl* control = still->second.control.Get();
    // Inside means that the topmost hit at the release point still leads to the same control, not
    // merely that the point lies in its rectangle.
    const bool inside = control != nullptr && HitControl(position) == control;
    Lift(pointer, inside);
}

} // namespace engine
