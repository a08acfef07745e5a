/*
 * Works out how many pixels one canvas unit takes on a given screen and starts the layout of its
 * tree from that. The canvas joins UiSystem when it is enabled and leaves it when disabled.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiCanvas::RegisterType(ComponentRegistry& registry) {
    registry.Register<UiCanvas>("UiCanvas")
        .Field("referenceResolution", &UiCanvas::referenceResolution_)
        .Property("matchWidthOrHeight", &UiCanvas::SetMatchWidthOrHeight)
        .Field("scaleWithScreenSize", &UiCanvas::scaleWithScreenSize_)
        .Field("sortingOrder", &UiCanvas::sortingOrder_);
}

void UiCanvas::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
}

float UiCanvas::ScaleFactor(Vec2 screenPixels) const {
    // The ratios below need positive sizes for their logarithms; without them one unit is one
    // pixel.
    if (!scaleWithScreenSize_ || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f ||
        screenPixels.x <= 0.0f || screenPixels.y <= 0.0f) {
        return 1.0f;
    }
    // A 2560x720 screen against 1280x720 gives logs 1 and 0, so a match of 0.5 scales by 2^0.5,
    // about 1.41.
    const float widthLog = std::log2(screenPixels.x / referenceResolution_.x);
    const float heightLog = std::log2(screenPixels.y / referenceResolution_.y);
    return std::exp2(widthLog + (heightLog - widthLog) * matchWidthOrHeight_);
}

UiLayout UiCanvas::RootLayout(Vec2 screenPixels) const {
    return UiLayout{Rect{0.0f, 0.0f, screenPixels.x, screenPixels.y},
                    Vec2(ScaleFactor(screenPixels))};
}

void UiCanvas::OnEnable() {
    engine().GetSubsystem<UiSystem>().AddCanvas(*this);
}

void UiCanvas::OnDisable() {
    engine().GetSubsystem<UiSystem>().RemoveCanvas(*this);
}

} // namespace engine
