#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiLabel.h"

#include <string>
#include <string_view>

namespace game {

// Fills a dialog's label when the dialog has it.
inline void SetDialogText(const engine::Handle<engine::UiLabel>& label, std::string_view text) {
    if (label) {
        label->SetText(std::string(text));
    }
}

} // namespace game
