#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class ComponentRegistry;

// The root of a UI tree. Its children are laid out in canvas units: with `scaleWithScreenSize`
// a screen of the reference resolution shows one unit per pixel, and other screens scale by
// their width (`matchWidthOrHeight` 0), their height (1), or a blend in between (compared in
// log space, so doubling one side and halving the other cancels out at 0.5).
class UiCanvas final : public Component {
public:
    static void RegisterType(ComponentRegistry& registry);

    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    bool ScaleWithScreenSize() const { return scaleWithScreenSize_; }
    void SetScaleWithScreenSize(bool on) { scaleWithScreenSize_ = on; }
    // Canvases with a higher order are drawn later, on top, and take presses first.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Pixels per canvas unit on a screen of that size.
    float ScaleFactor(Vec2 screenPixels) const;
    UiLayout RootLayout(Vec2 screenPixels) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 referenceResolution_{1280.0f, 720.0f};
    float matchWidthOrHeight_ = 0.5f;
    bool scaleWithScreenSize_ = true;
    int sortingOrder_ = 0;
};

} // namespace engine
