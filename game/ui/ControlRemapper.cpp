/*
 * Runs the panel on which players change their controls. Show fills the labels from
 * ControlBindings. A click leads to Listen, which notes the control and device in `waiting_` and
 * has Input capture the next key; Update then hands that key to Answer, which cancels, rebinds or
 * goes on waiting. While `waiting_` is set a capture must be pending, so a path that goes on
 * waiting asks for a new one, and a path that ends the wait clears `waiting_`.
 */
#include "game/ui/ControlRemapper.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiLabel.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {
constexpr std::string_view kIdleHint = "CLICK A KEY OR BUTTON TO CHANGE IT";
constexpr std::string_view kStick = "LEFT STICK";

// The gamepad's buttons by the short names printed on most pads; the others by their own.
constexpr std::pair<std::string_view, std::string_view> kButtonCaptions[] = {
    {"LeftShoulder", "LB"},       {"RightShoulder", "RB"},        {"LeftTrigger", "LT"},
    {"RightTrigger", "RT"},       {"LeftStick", "L STICK CLICK"}, {"RightStick", "R STICK CLICK"},
    {"DPadUp", "D-PAD UP"},       {"DPadDown", "D-PAD DOWN"},     {"DPadLeft", "D-PAD LEFT"},
    {"DPadRight", "D-PAD RIGHT"},
};

// "Gamepad RightTrigger" shows as "RT" in the gamepad column, "Left Ctrl" as "LEFT CTRL".
std::string Shown(std::string_view key) {
    // A button that is not in the table falls through to the upper-casing below with its prefix
    // already removed, so one called Start shows as "START".
    if (key.starts_with(engine::Input::kGamepadKeyPrefix)) {
        key.remove_prefix(engine::Input::kGamepadKeyPrefix.size());
        for (const auto& [button, caption] : kButtonCaptions) {
            if (button == key) {
                return std::string(caption);
            }
        }
    }
    std::string text(key);
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The keys "W" and "Up" show as "W / UP", and a control without keys shows as "-". The empty check
// also guards the call to front().
std::string Shown(const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return "-";
    }
    std::string text = Shown(keys.front());
    for (auto key = keys.begin() + 1; key != keys.end(); ++key) {
        text += " / " + Shown(*key);
    }
    return text;
}

std::string Caption(std::size_t control) {
    return std::string(kRemappableControls[control].caption);
}

// A label list may be shorter than the list of controls or have empty entries; the text for such a
// control is dropped.
void SetText(const std::vector<engine::Handle<engine::UiLabel>>& labels, std::size_t index,
             std::string text) {
    if (index < labels.size() && labels[index]) {
        labels[index]->SetText(std::move(text));
    }
}
} // namespace

void ControlRemapper::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ControlRemapper>("ControlRemapper")
        .Field("_keyTexts", &ControlRemapper::_keyTexts)
        .Field("_buttonTexts", &ControlRemapper::_buttonTexts)
        .Field("_hintText", &ControlRemapper::_hintText)
        .Method("OnRemapKey", &ControlRemapper::OnRemapKey)
        .Method("OnRemapButton", &ControlRemapper::OnRemapButton)
        .Method("OnResetControls", &ControlRemapper::OnResetControls);
}

void ControlRemapper::OnEnable() {
    waiting_.reset();
    Show();
    Hint(std::string(kIdleHint));
}

void ControlRemapper::OnDisable() {
    // A panel closed while waiting must not take the next key of play.
    StopWaiting();
}

void ControlRemapper::OnRemapKey(int control) {
    Listen(control, InputDevice::Keyboard);
}

void ControlRemapper::OnRemapButton(int control) {
    Listen(control, InputDevice::Gamepad);
}

void ControlRemapper::OnResetControls() {
    // Ends an open question first, so that the next key pressed after the reset is not taken as
    // its answer.
    StopWaiting();
    engine().GetSubsystem<ControlBindings>().ResetToDefaults();
    Show();
    Hint("THE CONTROLS ARE BACK TO THEIR DEFAULTS");
}

void ControlRemapper::Listen(int control, InputDevice device) {
    // A wrong index is reported and changes nothing, so a question that was already open stays
    // open.
    if (control < 0 || static_cast<std::size_t>(control) >= kRemappableControls.size()) {
        engine().ReportContentError("ControlRemapper on " + transform().Path() + ": no control " +
                                    std::to_string(control));
        return;
    }
    waiting_ = Waiting{static_cast<std::size_t>(control), device};
    // The click that asked came from a key that went up, or from a pointer: the next key down
    // is the answer, and nothing else in the game sees it.
    engine().GetSubsystem<engine::Input>().CaptureNextKey();
    // Show rewrites the label of each control, so it must run before the dots are set. It also
    // restores the label of an earlier question that this one replaces.
    Show();
    const bool keyboard = device == InputDevice::Keyboard;
    SetText(keyboard ? _keyTexts : _buttonTexts, waiting_->control, "...");
    Hint(keyboard ? "PRESS A KEY FOR " + Caption(waiting_->control) + " (ESCAPE CANCELS)"
                  : "PRESS A GAMEPAD BUTTON FOR " + Caption(waiting_->control) + " (BACK CANCELS)");
}

void ControlRemapper::Update() {
    if (!waiting_) {
        return;
    }
    auto& input = engine().GetSubsystem<engine::Input>();
    // Holds no value until a key has been captured, so a question can stay open over many frames.
    if (const std::optional<std::string> key = input.TakeCapturedKey()) {
        Answer(*key);
    }
}

void ControlRemapper::Answer(const std::string& key) {
    auto& bindings = engine().GetSubsystem<ControlBindings>();
    // Tested before the device, so a cancelling key works whichever device the question is about.
    if (bindings.Cancels(key)) {
        StopWaiting();
        Show();
        Hint("NOTHING CHANGED");
        return;
    }
    auto& input = engine().GetSubsystem<engine::Input>();
    // A keyboard key pressed while a gamepad button is awaited ends up here. It has used up the
    // capture, so a new one is requested, and the question, its dots and its hint stay.
    if (ControlBindings::DeviceOf(key) != waiting_->device) {
        input.CaptureNextKey();
        return;
    }
    // A copy, because `waiting_` is cleared below while the hint still needs the control's index.
    const Waiting asked = *waiting_;
    const ControlBindings::Rebound rebound = bindings.Rebind(asked.control, asked.device, key);
    // A refused key keeps the question open: the label still shows the dots, and only the hint
    // changes.
    if (!rebound.bound) {
        input.CaptureNextKey();
        Hint(Shown(key) + " IS KEPT FOR ANOTHER USE: PRESS ANOTHER");
        return;
    }
    waiting_.reset();
    // Redraws all the controls, since a swap changes the other control's label too.
    Show();
    // When set, `swappedWith` is the index of the other control, so the hint names both. Otherwise
    // it names the control and its new key, with "Left Ctrl" shown as "LEFT CTRL".
    Hint(rebound.swappedWith
             ? Caption(asked.control) + " AND " + Caption(*rebound.swappedWith) + " SWAPPED"
             : Caption(asked.control) + ": " + Shown(key));
}

void ControlRemapper::StopWaiting() {
    // The guard makes this harmless to call when no question is open: Input is then not touched.
    if (waiting_) {
        waiting_.reset();
        engine().GetSubsystem<engine::Input>().CancelCapture();
    }
}

// Reads the bindings afresh each time, so it has to be called again after a change to them.
void ControlRemapper::Show() {
    const auto& bindings = engine().GetSubsystem<ControlBindings>();
    const auto& axes = engine().GetSubsystem<engine::Input>().Axes();
    for (std::size_t control = 0; control < kRemappableControls.size(); ++control) {
        SetText(_keyTexts, control, Shown(bindings.Keys(control, InputDevice::Keyboard)));
        const std::vector<std::string> buttons = bindings.Keys(control, InputDevice::Gamepad);
        // The stick works the walking and turning axes whatever buttons they have.
        const bool onStick = std::any_of(axes.begin(), axes.end(), [control](const auto& axis) {
            // An axis names one action for each direction, and a control counts as on the stick
            // when its action is either of them.
            const std::string_view action = kRemappableControls[control].action;
            return axis.second.negative == action || axis.second.positive == action;
        });
        // A control with buttons shows those, even if it is on the stick. Without buttons it shows
        // "LEFT STICK" when an axis uses its action, and "-" otherwise.
        SetText(_buttonTexts, control,
                buttons.empty() && onStick ? std::string(kStick) : Shown(buttons));
    }
}

void ControlRemapper::Hint(std::string text) {
    if (_hintText) {
        _hintText->SetText(std::move(text));
    }
}

} // namespace game
