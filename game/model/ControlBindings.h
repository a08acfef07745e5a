#pragma once

#include "engine/core/Subsystem.h"
#include "engine/input/Input.h"
#include "game/model/Controls.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class SettingsStore;
} // namespace engine

namespace game {

// A control the player can give other keys, by its input action.
struct RemappableControl {
    std::string_view action;
    std::string_view caption;
    // The store keeps its keys under "SETTINGS_KEY_" and its buttons under "SETTINGS_BUTTON_"
    // followed by this.
    std::string_view storeName;
};

// In the order the settings panel lists them.
inline constexpr std::array kRemappableControls{
    RemappableControl{controls::kWalkForward, "WALK FORWARD", "WALK_FORWARD"},
    RemappableControl{controls::kWalkBack, "WALK BACK", "WALK_BACK"},
    RemappableControl{controls::kTurnLeft, "TURN LEFT", "TURN_LEFT"},
    RemappableControl{controls::kTurnRight, "TURN RIGHT", "TURN_RIGHT"},
    RemappableControl{controls::kFire, "SHOOT", "SHOOT"},
    RemappableControl{controls::kTurnAround, "TURN AROUND", "TURN_AROUND"},
    RemappableControl{controls::kRobotFire, "ENERGY BALL", "ENERGY_BALL"},
    RemappableControl{controls::kSpeech, "SPEECH", "SPEECH"},
    RemappableControl{controls::kPause, "PAUSE", "PAUSE"},
};

enum class InputDevice { Keyboard, Gamepad };

// The player's own keys and gamepad buttons for the remappable controls, over the ones the
// content binds (Input/Actions.json). A control the player gave a key has that one key of its
// device; its other keys of that device stop working for it, so a key moved elsewhere never
// works two controls. Choices are kept in the settings store (as JSON lists of key names) and
// given to the engine's input at once.
class ControlBindings final : public engine::Subsystem {
public:
    struct Rebound {
        bool bound = false;
        // The control that had the key and took the rebound control's old keys instead.
        std::optional<std::size_t> swappedWith;
    };

    // Takes the content's actions as the defaults and applies what the store holds.
    explicit ControlBindings(engine::Engine& engine);

    // The control's keys of the device as they work now, the first one first.
    std::vector<std::string> Keys(std::size_t control, InputDevice device) const;
    // Gives the control `key` alone. Another control that had it loses it; left with no key of
    // that device, it takes this control's old keys, so the two swap. Refused: a key of the
    // other device, or one a control the player cannot change works (Back, the developer's).
    Rebound Rebind(std::size_t control, InputDevice device, std::string_view key);
    // Forgets the player's choices.
    void ResetToDefaults();

    static InputDevice DeviceOf(std::string_view key);
    // The keys that cancel a "press a key" prompt: those of the Back control.
    bool Cancels(std::string_view key) const;

private:
    std::string StoreKey(std::size_t control, InputDevice device) const;
    void Store(std::size_t control, InputDevice device, const std::vector<std::string>& keys);
    bool Reserved(std::string_view key) const;
    engine::InputActions Bound() const;
    void Apply();

    engine::Input& input_;
    engine::SettingsStore& store_;
    engine::InputActions defaults_;
};

} // namespace game
