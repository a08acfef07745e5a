/*
 * Runs the UI's part of a frame. GatherInput runs the queued actions, routes the pointers and then
 * lets the navigator work on the same canvases and router. AfterLateUpdate runs the Gui step and
 * marks the draw list as stale; DrawList repaints at the first request after that and hands out
 * the same list until the next AfterLateUpdate.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFocusNavigator.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : engine_(engine)
    , navigator_(std::make_unique<UiFocusNavigator>())
    , gui_(std::make_unique<RecordingGui>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::GatherInput() {
    // Taken out of the member before running, so an action that calls RunAtNextInput queues for
    // the next step instead of changing the list being looped over.
    const std::vector<std::function<void()>> actions = std::move(pendingActions_);
    pendingActions_.clear();
    for (const auto& action : actions) {
        action();
    }
    // Gathered after the actions, since these may have added, removed or reordered canvases.
    const std::vector<UiCanvas*> canvases = Canvases();
    const Input& input = engine_.GetSubsystem<Input>();
    router_.Route(input, canvases, UiScreenSize(engine_));
    navigator_->Route(input, canvases, UiScreenSize(engine_), router_);
}

void UiSystem::AfterLateUpdate() {
    const Vec2 screen = UiScreenSize(engine_);
    gui_->BeginFrame(screen);
    engine_.ForEachActiveComponent(Component::Step::Gui,
                                   [this](Component& component) { component.OnGui(*gui_); });
    gui_->EndFrame();
    // UI changes made after a paint show only once this flag is reset.
    painted_ = false;
}

const UiDrawList& UiSystem::DrawList() const {
    if (!painted_) {
        const Vec2 screen = UiScreenSize(engine_);
        const std::vector<UiCanvas*> canvases = Canvases();
        PaintUi(canvases, screen, drawList_);
        // Added after the canvas trees, so the focus outline is drawn on top of them.
        if (const auto frame = navigator_->FocusFrame(canvases, screen)) {
            AddFocusFrame(frame->rect, frame->clip, screen);
        }
        painted_ = true;
    }
    return drawList_;
}

void UiSystem::AddFocusFrame(Rect rect, std::optional<Rect> clip, Vec2 screen) const {
    // A bright outline just outside the control, thick enough to see on a phone.
    const float thickness = std::max(2.0f, std::round(screen.y / 240.0f));
    // At a screen height of 1080 the thickness is 4.5 rounded to 5, so a control at (100, 50) of
    // 200 by 40 gets an outer frame at (95, 45) of 210 by 50.
    const Rect r{rect.x - thickness, rect.y - thickness, rect.width + 2.0f * thickness,
                 rect.height + 2.0f * thickness};
    const std::array<Rect, 4> edges{Rect{r.x, r.y, r.width, thickness},
                                    Rect{r.x, r.y + r.height - thickness, r.width, thickness},
                                    Rect{r.x, r.y, thickness, r.height},
                                    Rect{r.x + r.width - thickness, r.y, thickness, r.height}};
    for (const Rect& edge : edges) {
        UiDrawCommand command;
        command.rect = edge;
        command.color = kFocusColor;
        command.clip = clip;
        drawList_.Add(std::move(command));
    }
}

void UiSystem::SetImmediateGui(std::unique_ptr<ImmediateGui> gui) {
    // Null brings back a RecordingGui, so AfterLateUpdate can use gui_ without a check.
    gui_ = gui != nullptr ? std::move(gui) : std::make_unique<RecordingGui>();
}

void UiSystem::RunAtNextInput(std::function<void()> action) {
    pendingActions_.push_back(std::move(action));
}

void UiSystem::AddCanvas(UiCanvas& canvas) {
    // Adding a canvas twice keeps one entry; a second would have its tree visited twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.emplace_back(canvas);
    }
}

void UiSystem::RemoveCanvas(UiCanvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<UiCanvas>& entry) { return entry == &canvas; });
}

std::vector<UiCanvas*> UiSystem::Canvases() const {
    std::vector<UiCanvas*> roots;
    for (const Handle<UiCanvas>& canvas : canvases_) {
        // Skips handles whose canvas is gone, and nested canvases, which belong to the tree of the
        // canvas above them.
        if (canvas && IsRootCanvas(canvas->gameObject())) {
            roots.push_back(canvas.Get());
        }
    }
    // Lower orders come first and so lie further back. The sort is stable, so canvases of equal
    // order stay in the order they were added.
    std::stable_sort(roots.begin(), roots.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    return roots;
}

UiControl* UiSystem::ControlAt(Vec2 point) const {
    // The temporary canvas list lives until the call has returned, which is as long as the span is
    // needed.
    return router_.ControlAt(point, Canvases(), UiScreenSize(engine_));
}

} // namespace engine
