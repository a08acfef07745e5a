#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiPointerRouter.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;
class UiCanvas;
class UiFocusNavigator;

// The UI's steps in the frame: in the input step it hands presses to controls (after the Input
// subsystem gathered them); after LateUpdate it runs every active component's OnGui on the
// immediate-mode GUI. The canvases are painted into a draw list when the renderer asks for it,
// so a headless run never paints.
class UiSystem final : public Subsystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    void GatherInput() override;
    void AfterLateUpdate() override;

    // The canvases as the last frame left them.
    const UiDrawList& DrawList() const;

    // The headless RecordingGui until a windowed shell installs its own.
    ImmediateGui& Gui() { return *gui_; }
    void SetImmediateGui(std::unique_ptr<ImmediateGui> gui);

    UiPointerRouter& Router() { return router_; }
    UiFocusNavigator& Navigator() { return *navigator_; }
    // Runs `action` at the start of the next input routing, where presses belong in the frame
    // (input scripts queue theirs here).
    void RunAtNextInput(std::function<void()> action);

    // Root canvases register themselves while enabled.
    void AddCanvas(UiCanvas& canvas);
    void RemoveCanvas(UiCanvas& canvas);
    // Enabled root canvases, back to front: by sorting order, then in the order they came.
    std::vector<UiCanvas*> Canvases() const;

    // The topmost control under a screen point (pixels), as a press there would find it.
    UiControl* ControlAt(Vec2 point) const;

private:
    static constexpr Vec4 kFocusColor{1.0f, 0.86f, 0.25f, 1.0f};

    void AddFocusFrame(Rect rect, std::optional<Rect> clip, Vec2 screen) const;

    Engine& engine_;
    std::vector<Handle<UiCanvas>> canvases_;
    UiPointerRouter router_;
    std::unique_ptr<UiFocusNavigator> navigator_;
    // Painted when asked for, once a frame.
    mutable UiDrawList drawList_;
    mutable bool painted_ = false;
    std::unique_ptr<ImmediateGui> gui_;
    std::vector<std::function<void()>> pendingActions_;
};

} // namespace engine
