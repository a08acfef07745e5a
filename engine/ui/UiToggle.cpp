/*
 * Holds one on/off value and keeps the checkmark object's active state equal to it. A release
 * inside the control flips the value through SetIsOn, which stores it, updates the checkmark and
 * then raises the change event.
 */
#include "engine/ui/UiToggle.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

void UiToggle::RegisterType(ComponentRegistry& registry) {
    auto builder = registry.Register<UiToggle>("UiToggle");
    WithSelectableFields(builder)
        .Field("isOn", &UiToggle::isOn_)
        .Field("checkmark", &UiToggle::checkmark_)
        .Property("onValueChanged", &UiToggle::SetChangeBindings);
}

void UiToggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    SetIsOnWithoutNotify(on);
    // Raised last, so a listener reading IsOn sees the new value, and one setting that same value
    // again returns early.
    valueChanged_.Raise(engine().GetSubsystem<engine::ComponentRegistry>(), on);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void UiToggle::SetCheckmark(GameObject* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void UiToggle::OnPointerUp(const UiPointer&, bool inside) {
    if (inside) {
        SetIsOn(!isOn_);
    }
}

void UiToggle::SetChangeBindings(std::vector<MethodBinding> bindings) {
    valueChanged_.SetBindings(std::move(bindings));
}

void UiToggle::ShowCheckmark() {
    if (checkmark_) {
        checkmark_->SetActive(isOn_);
    }
}

} // namespace engine
