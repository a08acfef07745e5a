#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

class ComponentRegistry;

// A coloured rectangle, or a picture (a PNG under assets/, e.g. "Images/Heart.png") multiplied
// by the colour. It takes presses meant for the control at or above it unless `raycastTarget`
// is off, so an image in front of a button shields it.
class UiImage final : public Component {
public:
    static void RegisterType(ComponentRegistry& registry);

    Vec4 Color() const { return color_; }
    void SetColor(Vec4 color) { color_ = color; }
    const std::string& Picture() const { return picture_; }
    // An empty path draws a plain rectangle.
    void SetPicture(std::string path) { picture_ = std::move(path); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    // Content names pictures that must exist; a wrong path is a content error at load time.
    void SetPictureFromContent(std::string path);

    Vec4 color_{1.0f};
    std::string picture_;
    bool raycastTarget_ = true;
};

} // namespace engine
