/*
 * Shows a value from 0 to 1 by stretching a fill object's UiRect between anchors inside its
 * parent. Each setter stores its part and then calls ApplyToFill, so the setters can come in any
 * order.
 */
#include "engine/ui/UiBar.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {

void UiBar::RegisterType(ComponentRegistry& registry) {
    registry.Register<UiBar>("UiBar")
        .Property("value", &UiBar::SetValue)
        .Field("direction", &UiBar::direction_)
        .Field("fill", &UiBar::fill_);
}

void UiBar::SetValue(float value) {
    // 1.3 is stored as 1, which keeps the anchors within 0 to 1.
    value_ = std::clamp(value, 0.0f, 1.0f);
    ApplyToFill();
}

void UiBar::SetDirection(BarDirection direction) {
    direction_ = direction;
    ApplyToFill();
}

void UiBar::SetFill(GameObject* fill) {
    fill_ = fill;
    ApplyToFill();
}

bool UiBar::FillVisible() const {
    return fill_ && fill_->ActiveSelf();
}

void UiBar::SetFillVisible(bool visible) {
    if (fill_) {
        fill_->SetActive(visible);
    }
}

UiImage* UiBar::FillImage() const {
    return fill_ ? fill_->GetComponent<UiImage>() : nullptr;
}

void UiBar::ApplyToFill() {
    UiRect* rect = fill_ ? fill_->GetComponent<UiRect>() : nullptr;
    // Without a fill or its UiRect the value is just stored, and a later setter call applies it.
    if (rect == nullptr) {
        return;
    }
    // The edge where the bar starts stays fixed and the opposite one moves. At 0.25, RightToLeft
    // spans x 0.75 to 1 and BottomToTop spans y 0.75 to 1.
    switch (direction_) {
    case BarDirection::LeftToRight:
        rect->SetAnchors({0.0f, 0.0f}, {value_, 1.0f});
        break;
    case BarDirection::RightToLeft:
        rect->SetAnchors({1.0f - value_, 0.0f}, {1.0f, 1.0f});
        break;
    case BarDirection::TopToBottom:
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, value_});
        break;
    case BarDirection::BottomToTop:
        rect->SetAnchors({0.0f, 1.0f - value_}, {1.0f, 1.0f});
        break;
    }
}

} // namespace engine
