/*
 * Turns a button's pointer callbacks into its three events and lets content bind component methods
 * to them. Each raise hands over the component registry, which the event needs to invoke those
 * bindings before the listeners added in code.
 */
#include "engine/ui/UiButton.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

void UiButton::RegisterType(ComponentRegistry& registry) {
    auto builder = registry.Register<UiButton>("UiButton");
    WithSelectableFields(builder)
        .Property("onPress", &UiButton::SetPressBindings)
        .Property("onRelease", &UiButton::SetReleaseBindings)
        .Property("onClick", &UiButton::SetClickBindings);
}

void UiButton::OnPointerDown(const UiPointer&) {
    pressed_.Raise(engine().GetSubsystem<engine::ComponentRegistry>());
}

void UiButton::OnPointerUp(const UiPointer&, bool inside) {
    released_.Raise(engine().GetSubsystem<engine::ComponentRegistry>());
    // The release has already gone out, so its handlers run before the click handlers.
    if (inside) {
        clicked_.Raise(engine().GetSubsystem<engine::ComponentRegistry>());
    }
}

void UiButton::SetPressBindings(std::vector<MethodBinding> bindings) {
    pressed_.SetBindings(std::move(bindings));
}

void UiButton::SetReleaseBindings(std::vector<MethodBinding> bindings) {
    released_.SetBindings(std::move(bindings));
}

void UiButton::SetClickBindings(std::vector<MethodBinding> bindings) {
    clicked_.SetBindings(std::move(bindings));
}

} // namespace engine
