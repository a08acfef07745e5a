#pragma once

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiControl.h"

namespace engine {

// A control that shows its state on the image of its own object: darker while held, faded
// while it takes no input.
class UiSelectable : public UiControl {
public:
    Vec4 ImageTint() const override;
    // Arrow keys and the d-pad can move the focus onto it (UiFocusNavigator). Controls of the
    // game itself (a shoot button) turn this off, so walking with the arrows never lands on them.
    bool Navigable() const { return navigable_; }
    void SetNavigable(bool navigable) { navigable_ = navigable; }

protected:
    // The content fields every selectable shares.
    template <class T>
    static ComponentTypeBuilder<T>& WithSelectableFields(ComponentTypeBuilder<T>& builder) {
        return builder.Field("interactable", &T::interactable_)
            .Field("pressedTint", &T::pressedTint_)
            .Field("disabledTint", &T::disabledTint_)
            .Field("navigable", &T::navigable_);
    }

private:
    Vec4 pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
    bool navigable_ = true;
};

} // namespace engine
