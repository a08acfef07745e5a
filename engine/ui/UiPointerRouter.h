#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiControl.h"

#include <compare>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Input;
class UiCanvas;
class UiScrollView;

// Hands every pointer (the mouse, each touch, each script press) to the topmost control under
// it when it goes down, and keeps it there until it is lifted, so several fingers can hold
// several controls at once. The topmost thing hit decides: an image in front of a button
// shields it, a control that takes no input swallows the press.
class UiPointerRouter {
public:
    struct PointerId {
        enum class Source { Mouse, Touch, Script, Keyboard } source = Source::Mouse;
        int id = 0;
        auto operator<=>(const PointerId&) const = default;
    };

    // One frame of the mouse and the touches, in pixels of `screenPixels`.
    void Route(const Input& input, std::span<UiCanvas* const> canvases, Vec2 screenPixels);

    // A pointer that goes down on `control` itself, as input scripts press controls by name.
    // False when the control takes no input or is held already.
    bool PressControl(PointerId pointer, UiControl& control);
    // Lifts a pointer where it is; `inside` tells whether that is over its control.
    void Lift(PointerId pointer, bool inside);
    // The pointer holding `control`, if one is.
    std::optional<PointerId> HolderOf(const UiControl& control) const;
    // Lifts every pointer whose control can no longer take input.
    void ReleaseLostControls();

    // The topmost control under a screen point, or null when nothing (or a shield) is there.
    UiControl* ControlAt(Vec2 point, std::span<UiCanvas* const> canvases, Vec2 screenPixels) const;

private:
    struct Capture {
        Handle<UiControl> control;
        UiPointer pointer;
    };
    void RouteMouse(const Input& input, Vec2 screenPixels);
    void RouteTouches(const Input& input, Vec2 screenPixels);
    void Down(PointerId pointer, Vec2 position);
    void Move(PointerId pointer, Vec2 position);
    void Up(PointerId pointer, Vec2 position);
    bool Grab(PointerId pointer, UiControl& control, Vec2 position);
    // Turns a drag on a control inside a scroll view into scrolling once it goes far enough.
    void HandOverToScrollView(Capture& capture);
    UiControl* HitControl(Vec2 point) const;

    std::map<PointerId, Capture> captures_;
    // Valid during Route only.
    std::span<UiCanvas* const> canvases_;
    Vec2 screen_{0.0f};
};

} // namespace engine
