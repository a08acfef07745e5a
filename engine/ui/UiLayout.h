#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Engine;
class GameObject;

// Where a UI object sits on the screen: its rectangle in pixels and how many pixels one canvas
// unit spans there (the canvas scale times every local scale on the way down).
struct UiLayout {
    Rect rect;
    Vec2 scale{1.0f};
};

// The screen the UI is laid out for, in pixels (the Input subsystem's screen size).
Vec2 UiScreenSize(const Engine& engine);

// The layout of any object: under a canvas it follows the canvas and the UiRects above it; an
// object without a UiRect fills its parent; outside every canvas it is the whole screen.
UiLayout LayoutOf(const GameObject& object, Vec2 screenPixels);

// A canvas with no canvas above it: it lays out and draws its own tree.
bool IsRootCanvas(const GameObject& object);

} // namespace engine
