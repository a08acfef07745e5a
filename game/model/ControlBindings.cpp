/*
 * Lays the player's stored key choices over the content's input actions and hands the merged set
 * to the engine's input. The defaults are copied once at construction and stay unchanged; Bound
 * rebuilds the merged set from them and the store each time, so a change to the store works only
 * after Apply. Rebind starts from the keys as they work now, writes the result to the store and
 * applies it.
 */
#include "game/model/ControlBindings.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

namespace {
constexpr std::string_view kKeyPrefix = "SETTINGS_KEY_";
constexpr std::string_view kButtonPrefix = "SETTINGS_BUTTON_";
constexpr std::array kDevices{InputDevice::Keyboard, InputDevice::Gamepad};

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsRemappable(std::string_view action) {
    return std::any_of(kRemappableControls.begin(), kRemappableControls.end(),
                       [action](const RemappableControl& c) { return c.action == action; });
}

// The keys of one device, in the content's order.
std::vector<std::string> KeysOf(const std::vector<std::string>& keys, InputDevice device) {
    std::vector<std::string> found;
    std::copy_if(
        keys.begin(), keys.end(), std::back_inserter(found),
        [device](const std::string& key) { return ControlBindings::DeviceOf(key) == device; });
    return found;
}

// Replaces the device's keys of an action by `replacement`.
void Replace(std::vector<std::string>& keys, InputDevice device,
             const std::vector<std::string>& replacement) {
    std::erase_if(
        keys, [device](const std::string& k) { return ControlBindings::DeviceOf(k) == device; });
    keys.insert(keys.end(), replacement.begin(), replacement.end());
}

// A stored list of key names; anything else (an edited or damaged store) reads as no choice.
std::optional<std::vector<std::string>> ParseKeys(const std::string& text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an array and so ends as nullopt below.
    const nlohmann::json keys = nlohmann::json::parse(text, nullptr, false);
    if (!keys.is_array() ||
        !std::all_of(keys.begin(), keys.end(), [](const auto& key) { return key.is_string(); })) {
        return std::nullopt;
    }
    return keys.get<std::vector<std::string>>();
}
} // namespace

ControlBindings::ControlBindings(engine::Engine& engine)
    : input_(engine.GetSubsystem<engine::Input>())
    , store_(engine.GetSubsystem<engine::SettingsStore>())
    , defaults_(input_.Actions()) {
    Apply();
}

InputDevice ControlBindings::DeviceOf(std::string_view key) {
    return key.starts_with(engine::Input::kGamepadKeyPrefix) ? InputDevice::Gamepad
                                                             : InputDevice::Keyboard;
}

bool ControlBindings::Cancels(std::string_view key) const {
    const auto back = defaults_.find(controls::kBack);
    return back != defaults_.end() && Contains(back->second, key);
}

// Looks in defaults_ and not in the current actions, so the answer does not change with what the
// player has rebound.
bool ControlBindings::Reserved(std::string_view key) const {
    return std::any_of(defaults_.begin(), defaults_.end(), [key](const auto& action) {
        return !IsRemappable(action.first) && Contains(action.second, key);
    });
}

// For example, control 4 on the gamepad gives "SETTINGS_BUTTON_SHOOT". An index past the table
// makes at() throw std::out_of_range.
std::string ControlBindings::StoreKey(std::size_t control, InputDevice device) const {
    const std::string_view prefix = device == InputDevice::Keyboard ? kKeyPrefix : kButtonPrefix;
    return std::string(prefix) + std::string(kRemappableControls.at(control).storeName);
}

std::vector<std::string> ControlBindings::Keys(std::size_t control, InputDevice device) const {
    const auto found = input_.Actions().find(kRemappableControls.at(control).action);
    return found != input_.Actions().end() ? KeysOf(found->second, device)
                                           : std::vector<std::string>{};
}

ControlBindings::Rebound ControlBindings::Rebind(std::size_t control, InputDevice device,
                                                 std::string_view key) {
    // Every refusal returns before the store is touched, with bound false. The range test comes
    // first and keeps at() in Keys and StoreKey from throwing.
    if (control >= kRemappableControls.size() || key.empty() || DeviceOf(key) != device ||
        Reserved(key)) {
        return {};
    }
    // Read before anything is stored, because a control that loses its last key takes this list
    // over.
    const std::vector<std::string> old = Keys(control, device);
    const std::vector<std::string> chosen{std::string(key)};
    Rebound result{.bound = true, .swappedWith = std::nullopt};
    if (old == chosen) {
        return result;
    }
    for (std::size_t other = 0; other < kRemappableControls.size(); ++other) {
        std::vector<std::string> theirs = Keys(other, device);
        // The erase both looks for the key and removes it from the local copy; zero removed means
        // this control is not affected.
        if (other == control || std::erase(theirs, key) == 0) {
            continue;
        }
        // If SHOOT has only A and PAUSE only B, giving B to SHOOT empties PAUSE, which then takes
        // A. A control with another key left just loses B.
        if (theirs.empty()) {
            theirs = old;
            // The two controls may have shared the key. With old keys A and B here and only B
            // there, the other control gets A alone; had both held only B, the early return above
            // would have applied.
            std::erase(theirs, key);
            result.swappedWith = other;
        }
        Store(other, device, theirs);
    }
    Store(control, device, chosen);
    // Applied once after all the writes, so the input receives a swap whole and not one half of
    // it.
    Apply();
    return result;
}

void ControlBindings::ResetToDefaults() {
    for (std::size_t control = 0; control < kRemappableControls.size(); ++control) {
        for (const InputDevice device : kDevices) {
            // Deleted instead of overwritten with the defaults, so Bound finds no entry and leaves
            // the content's keys in place.
            store_.DeleteKey(StoreKey(control, device));
        }
    }
    Apply();
}

void ControlBindings::Store(std::size_t control, InputDevice device,
                            const std::vector<std::string>& keys) {
    store_.SetString(StoreKey(control, device), nlohmann::json(keys).dump());
}

engine::InputActions ControlBindings::Bound() const {
    engine::InputActions actions = defaults_;
    for (std::size_t control = 0; control < kRemappableControls.size(); ++control) {
        // Content without the control (an error already reported) does not get it from here.
        const auto bound = actions.find(kRemappableControls[control].action);
        if (bound == actions.end()) {
            continue;
        }
        std::vector<std::string>& keys = bound->second;
        for (const InputDevice device : kDevices) {
            const std::string storeKey = StoreKey(control, device);
            if (!store_.HasKey(storeKey)) {
                continue;
            }
            const auto chosen = ParseKeys(store_.GetString(storeKey, ""));
            if (!chosen) {
                continue;
            }
            // Only keys the player could have chosen for this column count; a list of none of
            // them was not written by the game. An empty list is a control left without a key.
            std::vector<std::string> usable = KeysOf(*chosen, device);
            std::erase_if(usable, [this](const std::string& k) { return Reserved(k); });
            // A stored list of one usable and one reserved key keeps the usable one; a list of
            // reserved keys only leaves the defaults standing.
            if (usable.empty() && !chosen->empty()) {
                continue;
            }
            Replace(keys, device, usable);
        }
    }
    return actions;
}

void ControlBindings::Apply() {
    input_.SetActions(Bound());
}

} // namespace game
