/*
 * Queues raw key, pointer-button, touch and focus events as they arrive and settles them into one
 * frame's state when GatherInput runs. Axis sources and the pointer position skip the queue and
 * take effect at once. Keys must be gathered before actions, because an action's state is worked
 * out from the key state of the same gather. Axis values are not stored but combined on each
 * GetAxis call from actions or keys and the stored sources. Every handler also offers its event to
 * the recorder as a line of text.
 */
#include "engine/input/Input.h"

#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
struct AxisKeys {
    std::string_view axis;
    std::string_view negative[2];
    std::string_view positive[2];
};

// Fallback for axes that have no entry in axes_. A bound axis ignores its row here entirely.
constexpr AxisKeys kKeyboardAxes[] = {
    {"Horizontal", {"Left", "A"}, {"Right", "D"}},
    {"Vertical", {"Down", "S"}, {"Up", "W"}},
};

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
} // namespace

void Input::SetActions(InputActions actions) {
    actions_ = std::move(actions);
    // With the old states gone, an action whose key is already held counts as newly down at the
    // next gather.
    actionStates_.clear();
}

void Input::OnKeyDown(std::string_view key) {
    Record([&] { return "key-down " + std::string(key); });
    pendingDown_.emplace_back(key);
}

void Input::OnKeyUp(std::string_view key) {
    Record([&] { return "key-up " + std::string(key); });
    pendingUp_.emplace_back(key);
}

void Input::SetAxisSource(std::string_view axis, std::string_view source, float value) {
    Record([&] { return "axis " + std::string(axis) + " " + InputRecorder::Number(value); });
    auto& sources = axisSources_[std::string(axis)];
    // Each source keeps one value, replaced by its next call. A source back at 0 stays in the map
    // but can't win in GetAxis.
    sources.insert_or_assign(std::string(source), value);
}

void Input::OnPointerMove(Vec2 position) {
    Record([&] { return "pointer-move " + InputRecorder::Position(position); });
    pointer_ = position;
}

void Input::OnPointerButton(bool down) {
    Record([&] { return std::string(down ? "pointer-down" : "pointer-up"); });
    (down ? pendingPointerDown_ : pendingPointerUp_) = true;
}

void Input::OnTouchDown(int id, Vec2 position) {
    Record([&] {
        return "touch-down " + std::to_string(id) + " " + InputRecorder::Position(position);
    });
    pendingTouches_.push_back(Touch{id, position, Touch::Phase::Began});
}

void Input::OnTouchMove(int id, Vec2 position) {
    Record([&] {
        return "touch-move " + std::to_string(id) + " " + InputRecorder::Position(position);
    });
    pendingTouches_.push_back(Touch{id, position, Touch::Phase::Moved});
}

void Input::OnTouchUp(int id) {
    Record([&] { return "touch-up " + std::to_string(id); });
    // The zero position is only a filler: GatherTouches copies just the phase of an ended touch,
    // which keeps its last position.
    pendingTouches_.push_back(Touch{id, Vec2(0.0f), Touch::Phase::Ended});
}

void Input::OnFocusChanged(bool focused) {
    Record([&] { return std::string(focused ? "focus on" : "focus off"); });
    pendingFocus_ = focused;
}

void Input::CaptureNextKey() {
    capture_ = Capture::Waiting;
    captured_.clear();
}

void Input::CancelCapture() {
    capture_ = Capture::Off;
    captured_.clear();
}

std::optional<std::string> Input::TakeCapturedKey() {
    if (capture_ != Capture::Taken) {
        return std::nullopt;
    }
    capture_ = Capture::Off;
    return std::exchange(captured_, {});
}

void Input::GatherInput() {
    GatherKeys();

    // The release is tested against this frame's press as well as the earlier hold. A click that
    // goes down and up between two gathers therefore reports both pressed and released, and ends
    // with pointerHeld_ false.
    pointerPressed_ = pendingPointerDown_ && !pointerHeld_;
    pointerReleased_ = pendingPointerUp_ && (pointerHeld_ || pointerPressed_);
    if (pendingPointerDown_) {
        pointerHeld_ = true;
    }
    if (pendingPointerUp_) {
        pointerHeld_ = false;
    }
    pendingPointerDown_ = pendingPointerUp_ = false;

    GatherTouches();
    GatherFocus();
    GatherActions();
}

void Input::GatherKeys() {
    downThisFrame_.clear();
    upThisFrame_.clear();
    for (std::string& key : pendingDown_) {
        // Never held, the captured key's release goes unseen as well.
        if (capture_ == Capture::Waiting && !held_[key]) {
            capture_ = Capture::Taken;
            captured_ = key;
            continue;
        }
        // A repeated key-down for a held key adds no second entry, so GetKeyDown is true for one
        // frame per press.
        if (!held_[key]) {
            downThisFrame_.push_back(key);
        }
        held_[key] = true;
    }
    // Ups are handled after downs, so a key tapped between two gathers lands in both lists and
    // ends up not held. An up for a key that isn't held is not reported.
    for (std::string& key : pendingUp_) {
        if (held_[key]) {
            upThisFrame_.push_back(key);
        }
        held_[key] = false;
    }
    pendingDown_.clear();
    pendingUp_.clear();
}

void Input::GatherFocus() {
    // Only the last change between two frames counts: a focus lost and won again in between
    // never reached the player.
    focusLost_ = focused_ && pendingFocus_ == false;
    // This must follow the focusLost_ test, which needs the old value. Without a pending change
    // the optional is empty, which does not equal false, so focusLost_ clears again after one
    // gather.
    focused_ = pendingFocus_.value_or(focused_);
    pendingFocus_.reset();
}

void Input::GatherActions() {
    for (const auto& [action, keys] : actions_) {
        ActionState& state = actionStates_[action];
        const bool wasHeld = state.held;
        state.held = std::any_of(keys.begin(), keys.end(),
                                 [this](const std::string& key) { return GetKey(key); });
        // Catches a tap whose key is already up again, which GetKey alone would miss.
        const bool pressed = std::any_of(
            keys.begin(), keys.end(), [this](const std::string& key) { return GetKeyDown(key); });
        // For a tap, wasHeld and held are false and pressed is true, so down and up both become
        // true. When a second key of a held action goes down, wasHeld blocks another down;
        // releasing one of the two leaves held true and gives no up.
        state.down = !wasHeld && (state.held || pressed);
        state.up = (wasHeld || state.down) && !state.held;
    }
}

void Input::GatherTouches() {
    // Touches that ended last frame go; the rest stand still unless an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = Touch::Phase::Stationary;
    }
    // The queue is emptied before the loop because the loop may push a postponed end back into it,
    // which must wait for the next gather and must not disturb this iteration.
    std::vector<Touch> events = std::move(pendingTouches_);
    pendingTouches_.clear();
    for (const Touch& event : events) {
        auto existing = std::find_if(touches_.begin(), touches_.end(),
                                     [&](const Touch& t) { return t.id == event.id; });
        // A move for an unknown id starts a touch, while an end for an unknown id is dropped.
        if (existing == touches_.end()) {
            if (event.phase != Touch::Phase::Ended) {
                touches_.push_back(Touch{event.id, event.position, Touch::Phase::Began});
            }
        } else if (existing->phase == Touch::Phase::Began) {
            // Every touch is seen beginning for a whole frame, so a quick tap that went down
            // and up between two frames still presses what it touched; it ends next frame.
            if (event.phase == Touch::Phase::Ended) {
                // A quick tap thus lasts two gathers: Began in the first, Ended in the second, and
                // it is removed at the start of the third.
                pendingTouches_.push_back(event);
            } else {
                existing->position = event.position;
            }
        } else if (event.phase != Touch::Phase::Began) {
            existing->phase = event.phase;
            if (event.phase == Touch::Phase::Moved) {
                existing->position = event.position;
            }
        }
    }
}

bool Input::GetKey(std::string_view key) const {
    const auto it = held_.find(key);
    return it != held_.end() && it->second;
}

bool Input::GetKeyDown(std::string_view key) const {
    return Contains(downThisFrame_, key);
}

bool Input::GetKeyUp(std::string_view key) const {
    return Contains(upThisFrame_, key);
}

// Returns null for an unbound action, and also for a bound one between SetActions and the next
// gather. The callers read both as not held.
const Input::ActionState* Input::FindAction(std::string_view action) const {
    const auto found = actionStates_.find(action);
    return found != actionStates_.end() ? &found->second : nullptr;
}

bool Input::GetAction(std::string_view action) const {
    const ActionState* state = FindAction(action);
    return state != nullptr && state->held;
}

bool Input::GetActionDown(std::string_view action) const {
    const ActionState* state = FindAction(action);
    return state != nullptr && state->down;
}

bool Input::GetActionUp(std::string_view action) const {
    const ActionState* state = FindAction(action);
    return state != nullptr && state->up;
}

float Input::KeyboardAxis(std::string_view axis) const {
    if (const auto bound = axes_.find(axis); bound != axes_.end()) {
        const auto pushed = [this](const std::string& action) {
            return GetAction(action) ? 1.0f : 0.0f;
        };
        // Holding both actions gives 1 - 1 = 0.
        return pushed(bound->second.positive) - pushed(bound->second.negative);
    }
    for (const AxisKeys& keys : kKeyboardAxes) {
        if (keys.axis != axis) {
            continue;
        }
        float value = 0.0f;
        for (std::string_view key : keys.negative) {
            value -= GetKey(key) ? 1.0f : 0.0f;
        }
        for (std::string_view key : keys.positive) {
            value += GetKey(key) ? 1.0f : 0.0f;
        }
        // Two keys can push the same way: Right and D together sum to 2 and are cut to 1. Left,
        // Right and D sum to 1, so the doubled side wins.
        return std::clamp(value, -1.0f, 1.0f);
    }
    return 0.0f;
}

float Input::GetAxis(std::string_view axis) const {
    float value = KeyboardAxis(axis);
    if (const auto sources = axisSources_.find(axis); sources != axisSources_.end()) {
        for (const auto& [source, sourceValue] : sources->second) {
            // The strict comparison leaves ties with the keyboard: keys at 1 against a stick at -1
            // give 1. With the keys at 0, sources of -0.6 and 0.4 give -0.6.
            if (std::abs(sourceValue) > std::abs(value)) {
                value = sourceValue;
            }
        }
    }
    return std::clamp(value, -1.0f, 1.0f);
}

} // namespace engine
