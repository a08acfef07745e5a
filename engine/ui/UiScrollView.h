#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiControl.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class UiRect;

// A viewport onto a larger `content` object (a child with a UiRect). Dragging inside it, or
// code, moves the content along the allowed axes; with `clamped` the content cannot be pulled
// past its edges (content smaller than the viewport rests at its top left). What lies outside
// the viewport is neither drawn nor pressable.
class UiScrollView final : public UiControl {
public:
    static void RegisterType(ComponentRegistry& registry);

    GameObject* Content() const { return content_.Get(); }
    void SetContent(GameObject* content) { content_ = content; }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical);
    bool Clamped() const { return clamped_; }
    void SetClamped(bool clamped) { clamped_ = clamped; }

    // Moves the content by `delta` units of its offset (y down), as far as the axes and edges
    // allow.
    void MoveContent(Vec2 delta);
    // Moves the content the least that brings `screenRect` (pixels, part of the content) inside
    // the viewport along the allowed axes; a rect larger than the viewport shows its top left.
    void ScrollIntoView(const Rect& screenRect);

    bool YieldsDragsToScrollViews() const override { return false; }

protected:
    void OnPointerDrag(const UiPointer& pointer) override;

private:
    UiRect* ContentRect() const;
    // Pixels per unit of the content's offset.
    Vec2 OffsetScale(const UiRect& content) const;
    void KeepContentInside(UiRect& content);

    Handle<GameObject> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool clamped_ = true;
};

} // namespace engine
