#pragma once

#include "engine/ui/UiLayout.h"

#include <functional>
#include <optional>
#include <span>

namespace engine {

class GameObject;
class UiCanvas;

// One active object of a canvas tree as drawing and hit testing see it.
struct UiNode {
    GameObject& object;
    UiLayout layout;
    // The product of the fade groups at and above it.
    float alpha = 1.0f;
    // False below a fade group that lets presses through.
    bool blocksRaycasts = true;
    // The enclosing scroll views' viewports, when there are any.
    std::optional<Rect> clip;

    bool Shows(Vec2 point) const {
        return layout.rect.Contains(point) && (!clip || clip->Contains(point));
    }
};

// Visits every active object under the root canvases back to front: the canvases in the order
// given, each parent before its children, siblings in their order. Inactive objects and
// everything below them are skipped.
void VisitUiTree(std::span<UiCanvas* const> canvases, Vec2 screenPixels,
                 const std::function<void(const UiNode&)>& visit);

} // namespace engine
