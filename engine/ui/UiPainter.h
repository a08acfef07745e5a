#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

#include <span>

namespace engine {

class UiCanvas;

// Turns the canvas trees into the renderer's draw commands, back to front. Per object the
// image comes first and its label on top.
void PaintUi(std::span<UiCanvas* const> canvases, Vec2 screenPixels, UiDrawList& out);

} // namespace engine
