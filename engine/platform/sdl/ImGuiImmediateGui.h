#pragma once

#include "engine/ui/ImmediateGui.h"

namespace engine {

class ImGuiLayer;

// The development tools' immediate-mode GUI on Dear ImGui: controls at the pixel rectangles
// the tools name, on one transparent window that covers the screen.
class ImGuiImmediateGui final : public ImmediateGui {
public:
    explicit ImGuiImmediateGui(ImGuiLayer& layer)
        : layer_(layer) {}

    void BeginFrame(Vec2 screenSize) override;
    void EndFrame() override;
    bool Button(Rect rect, std::string_view label) override;
    void Label(Rect rect, std::string_view text) override;
    bool Toggle(Rect rect, bool value, std::string_view label) override;
    void SetColor(Vec4 color) override { color_ = color; }
    Vec4 Color() const override { return color_; }

private:
    // Places the next control and gives it an id of its own, so equal labels do not clash.
    void Place(Rect rect);
    void PushTint();
    void PopTint();

    ImGuiLayer& layer_;
    Vec4 color_{1.0f};
    Vec2 scale_{1.0f};
    int controlIndex_ = 0;
};

} // namespace engine
