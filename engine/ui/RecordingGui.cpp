/*
 * Records GUI calls in calls_ and answers them from a queue of clicks requested by label. Click
 * queues a label, and the next Button or Toggle with exactly that label consumes it.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

namespace engine {

// Queued clicks are left alone here, so one can wait across frames for its control.
void RecordingGui::BeginFrame(Vec2 screenSize) {
    screenSize_ = screenSize;
    color_ = Vec4(1.0f);
    calls_.clear();
}

void RecordingGui::EndFrame() {}

bool RecordingGui::Button(Rect rect, std::string_view label) {
    const bool clicked = TakeClick(label);
    calls_.push_back(Call{Call::Kind::Button, rect, std::string(label), color_, clicked});
    return clicked;
}

void RecordingGui::Label(Rect rect, std::string_view text) {
    calls_.push_back(Call{Call::Kind::Label, rect, std::string(text), color_, false});
}

bool RecordingGui::Toggle(Rect rect, bool value, std::string_view label) {
    const bool after = TakeClick(label) ? !value : value;
    calls_.push_back(Call{Call::Kind::Toggle, rect, std::string(label), color_, after});
    return after;
}

void RecordingGui::Click(std::string_view label) {
    // The same label may be queued twice; each matching control then spends one entry.
    pendingClicks_.emplace_back(label);
}

// Returns the first match of any kind, or null. The pointer is good until the next recorded call
// or BeginFrame changes the list.
const RecordingGui::Call* RecordingGui::FindCall(std::string_view label) const {
    const auto it = std::find_if(calls_.begin(), calls_.end(),
                                 [&](const Call& call) { return call.label == label; });
    return it != calls_.end() ? &*it : nullptr;
}

bool RecordingGui::TakeClick(std::string_view label) {
    const auto it = std::find(pendingClicks_.begin(), pendingClicks_.end(), label);
    if (it == pendingClicks_.end()) {
        return false;
    }
    pendingClicks_.erase(it);
    return true;
}

} // namespace engine
