/*
 * Computes UI rectangles: Place does the arithmetic for one level of the tree, and ScreenRect has
 * LayoutOf work out the object's layout for the current screen size.
 */
#include "engine/ui/UiRect.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

void UiRect::RegisterType(ComponentRegistry& registry) {
    registry.Register<UiRect>("UiRect")
        .Field("anchorMin", &UiRect::anchorMin_)
        .Field("anchorMax", &UiRect::anchorMax_)
        .Field("pivot", &UiRect::pivot_)
        .Field("size", &UiRect::size_)
        .Field("offset", &UiRect::offset_);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

UiLayout UiRect::Place(const UiLayout& parent) const {
    const Vec2 parentMin = parent.rect.Min();
    const Vec2 parentSize = parent.rect.Size();
    // With a parent of 400 by 200 at (0, 0), parent scale 2, anchors and pivot at 0.5, size (100,
    // 50), offset (10, 0) and local scale 1, the pivot point is (220, 100), the size 200 by 100
    // and the top left (120, 50).
    const Vec2 anchoredMin = parentMin + parentSize * anchorMin_;
    const Vec2 anchoredSize = parentSize * (anchorMax_ - anchorMin_);
    const Vec2 unscaledSize = anchoredSize + size_ * parent.scale;
    const Vec2 pivotPoint = anchoredMin + anchoredSize * pivot_ + offset_ * parent.scale;

    const Vec3 localScale = transform().LocalScale();
    const Vec2 scale{localScale.x, localScale.y};
    const Vec2 finalSize = unscaledSize * scale;
    const Vec2 min = pivotPoint - finalSize * pivot_;
    return UiLayout{Rect{min.x, min.y, finalSize.x, finalSize.y}, parent.scale * scale};
}

Rect UiRect::ScreenRect() const {
    return LayoutOf(gameObject(), UiScreenSize(engine())).rect;
}

} // namespace engine
