/*
 * Scrolls by changing the offset of the content's UiRect; no separate scroll position is kept.
 * Drags and ScrollIntoView start from screen pixels, divide by OffsetScale to get offset units and
 * call MoveContent, which masks the axes and, when clamped, has KeepContentInside correct the
 * result. Without a content UiRect, or with a scale of zero or less, both leave the content where
 * it is.
 */
#include "engine/ui/UiScrollView.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {

namespace {
// How far a span [min, min + size] must move to stay over the viewport span.
float Correction(float min, float size, float viewMin, float viewSize) {
    // For a viewport from 0 to 100: content of size 300 at 20 gets -20, at -250 it ends at 50 and
    // gets 50, and at -120 it covers the view and gets 0. Content of size 60 is moved back to 0
    // from wherever it is.
    if (size <= viewSize) {
        return viewMin - min;
    }
    const float max = min + size;
    const float viewMax = viewMin + viewSize;
    if (min > viewMin) {
        return viewMin - min;
    }
    if (max < viewMax) {
        return viewMax - max;
    }
    return 0.0f;
}
} // namespace

void UiScrollView::RegisterType(ComponentRegistry& registry) {
    registry.Register<UiScrollView>("UiScrollView")
        .Field("content", &UiScrollView::content_)
        .Field("horizontal", &UiScrollView::horizontal_)
        .Field("vertical", &UiScrollView::vertical_)
        .Field("clamped", &UiScrollView::clamped_)
        .Field("interactable", &UiScrollView::interactable_);
}

void UiScrollView::SetAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

void UiScrollView::MoveContent(Vec2 delta) {
    UiRect* content = ContentRect();
    if (content == nullptr) {
        return;
    }
    const Vec2 allowed{horizontal_ ? delta.x : 0.0f, vertical_ ? delta.y : 0.0f};
    // The new offset is set first, because the correction measures the content where that offset
    // puts it.
    content->SetOffset(content->Offset() + allowed);
    if (clamped_) {
        KeepContentInside(*content);
    }
}

void UiScrollView::ScrollIntoView(const Rect& screenRect) {
    const UiRect* content = ContentRect();
    if (content == nullptr) {
        return;
    }
    const Vec2 scale = OffsetScale(*content);
    if (scale.x <= 0.0f || scale.y <= 0.0f) {
        return;
    }
    const Rect view = LayoutOf(gameObject(), UiScreenSize(engine())).rect;
    // For a viewport from 0 to 100, a rect starting at -30 gives 30, one from 80 to 120 gives -20,
    // and one that fits inside gives 0.
    const auto shift = [](float min, float size, float viewMin, float viewSize) {
        if (min < viewMin || size > viewSize) {
            return viewMin - min;
        }
        return std::min(0.0f, viewMin + viewSize - (min + size));
    };
    MoveContent(Vec2(shift(screenRect.x, screenRect.width, view.x, view.width),
                     shift(screenRect.y, screenRect.height, view.y, view.height)) /
                scale);
}

void UiScrollView::OnPointerDrag(const UiPointer& pointer) {
    if (const UiRect* content = ContentRect()) {
        const Vec2 scale = OffsetScale(*content);
        if (scale.x > 0.0f && scale.y > 0.0f) {
            MoveContent(pointer.delta / scale);
        }
    }
}

UiRect* UiScrollView::ContentRect() const {
    // Looked up at each use, so a content object that is gone or has no UiRect simply yields null.
    return content_ ? content_->GetComponent<UiRect>() : nullptr;
}

// Takes the scale of the content's parent, not its own, since UiRect::Place multiplies the offset
// by the parent's scale.
Vec2 UiScrollView::OffsetScale(const UiRect& content) const {
    const Transform* parent = content.transform().Parent();
    return parent != nullptr ? LayoutOf(parent->gameObject(), UiScreenSize(engine())).scale
                             : Vec2(1.0f);
}

void UiScrollView::KeepContentInside(UiRect& content) {
    const Vec2 screen = UiScreenSize(engine());
    const UiLayout view = LayoutOf(gameObject(), screen);
    const UiLayout placed = LayoutOf(content.gameObject(), screen);
    const Vec2 scale = OffsetScale(content);
    if (scale.x <= 0.0f || scale.y <= 0.0f) {
        return;
    }
    // An axis that does not scroll is left uncorrected, so the content keeps its placement there
    // even if it lies outside the viewport.
    const Vec2 pixels{
        horizontal_ ? Correction(placed.rect.x, placed.rect.width, view.rect.x, view.rect.width)
                    : 0.0f,
        vertical_ ? Correction(placed.rect.y, placed.rect.height, view.rect.y, view.rect.height)
                  : 0.0f};
    content.SetOffset(content.Offset() + pixels / scale);
}

} // namespace engine
