#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class ComponentRegistry;

// The rectangle of a UI object inside its parent's, in canvas units with y growing downwards.
// Anchors are fractions of the parent rectangle, (0, 0) its top left and (1, 1) its bottom
// right; with both anchors at one point `size` is the size, with spread anchors the rectangle
// spans the anchored part of the parent plus `size` (negative values inset it). `offset` moves
// the pivot (a fraction of the own rectangle) away from the pivot-weighted anchor point. The
// object's local scale shrinks or grows it and everything below it about the pivot.
class UiRect final : public Component {
public:
    static void RegisterType(ComponentRegistry& registry);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 Size() const { return size_; }
    Vec2 Offset() const { return offset_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    void SetSize(Vec2 size) { size_ = size; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    // Where this rectangle lands inside a parent laid out as `parent`.
    UiLayout Place(const UiLayout& parent) const;
    // Where it is on the screen now, in pixels ((0, 0) top left).
    Rect ScreenRect() const;

private:
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 size_{100.0f, 100.0f};
    Vec2 offset_{0.0f};
};

} // namespace engine
