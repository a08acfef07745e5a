#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The immediate-mode GUI that development tools draw from Component::OnGui. Every call names its
// rectangle in screen pixels (top-left origin) and takes effect for this frame only.
//
// The UI subsystem brackets each frame's OnGui pass with BeginFrame/EndFrame. The colour set by
// SetColor tints every later call of the same frame and is reset to opaque white at BeginFrame,
// so one tool's colour never leaks into the next frame.
class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;

    virtual void BeginFrame(Vec2 screenSize) = 0;
    virtual void EndFrame() = 0;

    // True in the frame the button was clicked.
    virtual bool Button(Rect rect, std::string_view label) = 0;
    virtual void Label(Rect rect, std::string_view text) = 0;
    // A checkbox; returns the value after this frame's clicks.
    virtual bool Toggle(Rect rect, bool value, std::string_view label) = 0;

    virtual void SetColor(Vec4 color) = 0;
    virtual Vec4 Color() const = 0;
};

// The headless GUI: it draws nothing, records every call of the last frame, and lets a test click
// a button by its label; the click lands in the next frame that draws that button.
class RecordingGui final : public ImmediateGui {
public:
    struct Call {
        enum class Kind { Button, Label, Toggle } kind = Kind::Label;
        Rect rect;
        std::string label;
        Vec4 color{1.0f};
        bool value = false; // a toggle's value after the call, a button's click
    };

    void BeginFrame(Vec2 screenSize) override;
    void EndFrame() override;
    bool Button(Rect rect, std::string_view label) override;
    void Label(Rect rect, std::string_view text) override;
    bool Toggle(Rect rect, bool value, std::string_view label) override;
    void SetColor(Vec4 color) override { color_ = color; }
    Vec4 Color() const override { return color_; }

    // Clicks the button or toggle labelled `label` in the next frame that draws one; the click is
    // spent by the first such control, and kept for later frames until one appears.
    void Click(std::string_view label);

    // The calls of the current frame, or of the last one once it has ended.
    const std::vector<Call>& Calls() const { return calls_; }
    const Call* FindCall(std::string_view label) const;
    Vec2 ScreenSize() const { return screenSize_; }

private:
    bool TakeClick(std::string_view label);

    std::vector<Call> calls_;
    std::vector<std::string> pendingClicks_;
    Vec4 color_{1.0f};
    Vec2 screenSize_{0.0f};
};

} // namespace engine
