#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : engine_(engine)
    , gui_(std::make_unique<RecordingGui>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::GatherInput() {
    const std::vector<std::function<void()>> actions = std::move(pendingActions_);
    pendingActions_.clear();
    for (const auto& action : actions) {
        action();
    }
    const std::vector<UiCanvas*> canvases = Canvases();
    router_.Route(engine_.GetSubsystem<Input>(), canvases, UiScreenSize(engine_));
}

void UiSystem::AfterLateUpdate() {
    const Vec2 screen = UiScreenSize(engine_);
    gui_->BeginFrame(screen);
    engine_.ForEachActiveComponent(Component::Step::Gui,
                                   [this](Component& component) { component.OnGui(*gui_); });
    gui_->EndFrame();
    painted_ = false;
}

const UiDrawList& UiSystem::DrawList() const {
    if (!painted_) {
        PaintUi(Canvases(), UiScreenSize(engine_), drawList_);
        painted_ = true;
    }
    return drawList_;
}

void UiSystem::SetImmediateGui(std::unique_ptr<ImmediateGui> gui) {
    gui_ = gui != nullptr ? std::move(gui) : std::make_unique<RecordingGui>();
}

void UiSystem::RunAtNextInput(std::function<void()> action) {
    pendingActions_.push_back(std::move(action));
}

void UiSystem::AddCanvas(UiCanvas& canvas) {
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
        if (canvas && IsRootCanvas(canvas->gameObject())) {
            roots.push_back(canvas.Get());
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    return roots;
}

UiControl* UiSystem::ControlAt(Vec2 point) const {
    return router_.ControlAt(point, Canvases(), UiScreenSize(engine_));
}

} // namespace engine
