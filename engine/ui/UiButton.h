#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class ComponentRegistry;

// A control with press, release and click events. A click is a press lifted again over the
// button; a press that ends elsewhere (or is taken over by a scroll view) only releases.
class UiButton final : public UiSelectable {
public:
    static void RegisterType(ComponentRegistry& registry);

    UiEvent<>& Pressed() { return pressed_; }
    UiEvent<>& Released() { return released_; }
    UiEvent<>& Clicked() { return clicked_; }
    // The button stops doing anything on clicks (content bindings included); presses and
    // releases keep their handlers.
    void RemoveAllClickListeners() { clicked_.RemoveAll(); }

protected:
    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer, bool inside) override;

private:
    void SetPressBindings(std::vector<MethodBinding> bindings);
    void SetReleaseBindings(std::vector<MethodBinding> bindings);
    void SetClickBindings(std::vector<MethodBinding> bindings);

    UiEvent<> pressed_;
    UiEvent<> released_;
    UiEvent<> clicked_;
};

} // namespace engine
