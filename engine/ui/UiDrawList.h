#pragma once

// What the canvas looks like this frame, for the renderer.
//
// The UI subsystem (engine/ui/UiSystem.h) rebuilds this list once per frame, after LateUpdate,
// for the screen size the Input subsystem reports (Input::SetScreenSize; the window shell keeps
// it current). The renderer reads `UiSystem::DrawList()` in its Draw step and draws the commands
// in order, back to front, on top of the 3D scene, with alpha blending and no depth test:
// - coordinates are screen pixels, (0, 0) at the top left, y growing downwards;
// - colours are straight (not premultiplied) RGBA in 0..1, with every fade group's opacity
//   already multiplied into alpha; inactive objects and invisible groups produce no command;
// - `clip`, when set, is a scissor rectangle (a scroll view's viewport) in the same pixels;
// - an image is a PNG read through AssetFiles at `imagePath` (e.g. "Images/ButtonShoot.png"),
//   multiplied by `color`; `uv` picks part of it, (0, 0) being the image's top left;
// - text is drawn in the UI font at `fontSize` pixels, in `color`, inside `rect` aligned by
//   `alignment`; "\n" breaks lines.
// Nothing here changes once published; new command fields get defaults.

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct UiDrawCommand {
    enum class Kind { Rect, Image, Text };

    Kind kind = Kind::Rect;
    Rect rect;
    Vec4 color{1.0f};
    std::optional<Rect> clip;

    // Kind::Image
    std::string imagePath;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};

    // Kind::Text
    std::string text;
    float fontSize = 14.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

class UiDrawList {
public:
    void Clear() { commands_.clear(); }
    void Add(UiDrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<UiDrawCommand>& Commands() const { return commands_; }

private:
    std::vector<UiDrawCommand> commands_;
};

} // namespace engine
