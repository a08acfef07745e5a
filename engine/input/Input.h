#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/input/InputRecorder.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

struct Touch {
    int id = 0;
    // Position as fractions of the screen: (0, 0) is the top left, (1, 1) the bottom right.
    Vec2 position{0.0f};
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

// A content-named control and the keys that work it: {"Fire", {"Left Ctrl", "Gamepad A"}}.
using InputActions = std::map<std::string, std::vector<std::string>, std::less<>>;

// The two actions whose keys push a named axis to -1 and to +1.
struct InputAxisActions {
    std::string negative;
    std::string positive;

    bool operator==(const InputAxisActions&) const = default;
};
// By axis name: {"Vertical", {"WalkBack", "WalkForward"}}.
using InputAxes = std::map<std::string, InputAxisActions, std::less<>>;

// This frame's keys, pointer, touches, named axes and actions. Platform shells and input
// scripts feed raw events in between frames; GatherInput turns them into this frame's state.
//
// Keys go by SDL key name ("Left Ctrl", "Escape"); a gamepad's buttons are keys too, named
// "Gamepad " and the button ("Gamepad A", "Gamepad Start", "Gamepad RightTrigger"). The game
// reads its controls as actions, which its content binds to keys (Input/Actions.json).
class Input final : public Subsystem {
public:
    static constexpr std::string_view kActionsFile = "Input/Actions.json";
    static constexpr std::string_view kAxesFile = "Input/Axes.json";
    static constexpr std::string_view kGamepadKeyPrefix = "Gamepad ";

    // Replaces the actions; their state starts afresh, with no action held.
    void SetActions(InputActions actions);
    bool HasAction(std::string_view action) const { return actions_.contains(action); }
    const InputActions& Actions() const { return actions_; }
    // Gives the keyboard part of the named axes to actions, so the keys that walk and turn are
    // bound like any other control. An axis left out keeps the arrows and WASD.
    void SetAxes(InputAxes axes) { axes_ = std::move(axes); }
    const InputAxes& Axes() const { return axes_; }

    // The next key to go down after this call (a gamepad button too) is taken aside for
    // TakeCapturedKey: no key state, action, axis or UI focus sees it, nor its release. For
    // "press a key" prompts; a new call waits for one more key.
    void CaptureNextKey();
    void CancelCapture();
    bool IsCapturing() const { return capture_ == Capture::Waiting; }
    // The key taken aside, once; empty until one went down.
    std::optional<std::string> TakeCapturedKey();

    // Raw events, by SDL key name ("Left Ctrl", "Z", "Escape").
    void OnKeyDown(std::string_view key);
    void OnKeyUp(std::string_view key);
    // Holds a named axis at a value until changed (input scripts, gamepad sticks).
    void SetAxisSource(std::string_view axis, std::string_view source, float value);
    void OnPointerMove(Vec2 position);
    void OnPointerButton(bool down);
    void OnTouchDown(int id, Vec2 position);
    void OnTouchMove(int id, Vec2 position);
    void OnTouchUp(int id);
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    // The window gained or lost the keyboard focus (always focused without a window).
    void OnFocusChanged(bool focused);
    // Raw events are also written here, while it is live; null records nothing.
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

    void GatherInput() override;

    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    // The keys that went down this frame, in the order they did.
    const std::vector<std::string>& KeysDownThisFrame() const { return downThisFrame_; }

    bool HasFocus() const { return focused_; }
    bool FocusLostThisFrame() const { return focusLost_; }

    // Held while any of its keys is held; down in the frame the first of them went down, up in
    // the frame the last of them went up (a tap between two frames is both). An action the
    // content does not bind is never held.
    bool GetAction(std::string_view action) const;
    bool GetActionDown(std::string_view action) const;
    bool GetActionUp(std::string_view action) const;

    // "Horizontal" and "Vertical": the keys of their actions (or arrows and WASD, without
    // actions), then any other source (gamepad, on-screen joystick, scripts); the value of
    // largest magnitude wins, clamped to [-1, 1].
    float GetAxis(std::string_view axis) const;

    // Pointer position as fractions of the screen, like touches.
    Vec2 PointerPosition() const { return pointer_; }
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerPressedThisFrame() const { return pointerPressed_; }
    bool PointerReleasedThisFrame() const { return pointerReleased_; }
    // Active touches in the order they began.
    const std::vector<Touch>& Touches() const { return touches_; }
    Vec2 ScreenSize() const { return screenSize_; }

private:
    struct ActionState {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    template <class MakeLine>
    void Record(MakeLine&& makeLine) {
        if (recorder_ != nullptr) {
            recorder_->RecordRaw(makeLine());
        }
    }
    enum class Capture { Off, Waiting, Taken };

    void GatherKeys();
    void GatherTouches();
    void GatherActions();
    const ActionState* FindAction(std::string_view action) const;
    void GatherFocus();
    float KeyboardAxis(std::string_view axis) const;

    InputRecorder* recorder_ = nullptr;
    bool focused_ = true;
    bool focusLost_ = false;
    std::optional<bool> pendingFocus_;
    std::map<std::string, bool, std::less<>> held_;
    std::vector<std::string> pendingDown_;
    std::vector<std::string> pendingUp_;
    std::vector<std::string> downThisFrame_;
    std::vector<std::string> upThisFrame_;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> axisSources_;
    InputActions actions_;
    std::map<std::string, ActionState, std::less<>> actionStates_;
    InputAxes axes_;
    Capture capture_ = Capture::Off;
    std::string captured_;

    Vec2 pointer_{0.5f};
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    bool pendingPointerDown_ = false;
    bool pendingPointerUp_ = false;

    std::vector<Touch> touches_;
    std::vector<Touch> pendingTouches_;
    Vec2 screenSize_{1280.0f, 720.0f};
};

} // namespace engine
