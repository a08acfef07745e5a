#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// One finger, the mouse or a script press, as a control sees it; screen pixels.
struct UiPointer {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    // Movement since the control last heard of this pointer.
    Vec2 delta{0.0f};
};

// Something on a canvas that presses go to: the pointer router hands each pointer to the
// topmost control under it, which keeps that pointer until it is lifted. A control hears
// exactly one OnPointerUp per OnPointerDown, with `inside` false when the pointer was lifted
// elsewhere or the control lost it (it was hidden, disabled or made non-interactable).
class UiControl : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Active, enabled, interactable, and no fade group above it forbids input.
    bool AcceptsInput() const;
    bool IsHeld() const { return held_; }
    Rect ScreenRect() const;

    // The tint a control gives the image on its own object (pressed, disabled).
    virtual Vec4 ImageTint() const { return Vec4(1.0f); }
    // A drag that starts on this control may turn into scrolling of an enclosing scroll view.
    virtual bool YieldsDragsToScrollViews() const { return true; }

protected:
    virtual void OnPointerDown(const UiPointer&) {}
    virtual void OnPointerDrag(const UiPointer&) {}
    virtual void OnPointerUp(const UiPointer&, bool /*inside*/) {}

    bool interactable_ = true;

private:
    friend class UiPointerRouter;

    void PointerDown(const UiPointer& pointer);
    void PointerDrag(const UiPointer& pointer) { OnPointerDrag(pointer); }
    void PointerUp(const UiPointer& pointer, bool inside);

    bool held_ = false;
};

} // namespace engine
