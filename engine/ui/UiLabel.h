#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

#include <string>

namespace engine {

class ComponentRegistry;

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array<std::string_view, 9> kNames{
        "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
        "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};

// Text in its rectangle: "\n" breaks lines, the font size is in canvas units. Labels let presses
// through to what lies under them unless `raycastTarget` is switched on.
class UiLabel final : public Component {
public:
    static void RegisterType(ComponentRegistry& registry);

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Vec4 Color() const { return color_; }
    void SetColor(Vec4 color) { color_ = color; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    std::string text_;
    float fontSize_ = 14.0f;
    Vec4 color_{0.0f, 0.0f, 0.0f, 1.0f};
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool raycastTarget_ = false;
};

} // namespace engine
