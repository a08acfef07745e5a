/*
 * Decides whether a control takes input, finds its screen rectangle and tracks whether it is held.
 * The held flag changes before the callback runs, so an override already sees the new state.
 */
#include "engine/ui/UiControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

bool UiControl::AcceptsInput() const {
    if (!interactable_ || !IsActiveAndEnabled()) {
        return false;
    }
    // Starts at the control's own object, so a fade group there counts too.
    for (const Transform* t = &transform(); t != nullptr; t = t->Parent()) {
        for (const UiFadeGroup* group : t->gameObject().GetComponents<UiFadeGroup>()) {
            if (group->Enabled() && (!group->Interactable() || !group->BlocksRaycasts())) {
                return false;
            }
        }
    }
    return true;
}

Rect UiControl::ScreenRect() const {
    return LayoutOf(gameObject(), UiScreenSize(engine())).rect;
}

void UiControl::PointerDown(const UiPointer& pointer) {
    held_ = true;
    OnPointerDown(pointer);
}

void UiControl::PointerUp(const UiPointer& pointer, bool inside) {
    held_ = false;
    OnPointerUp(pointer, inside);
}

} // namespace engine
