/*
 * Picks the tint for the control's state; taking no input outranks being held.
 */
#include "engine/ui/UiSelectable.h"

namespace engine {

Vec4 UiSelectable::ImageTint() const {
    if (!AcceptsInput()) {
        return disabledTint_;
    }
    return IsHeld() ? pressedTint_ : Vec4(1.0f);
}

} // namespace engine
