#pragma once

#include "engine/platform/SettingsStore.h"

#include <concepts>
#include <string_view>

namespace game {

template <class T>
concept StorableSetting = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>;

// One typed value of the settings store under a fixed key, read and written at every use so
// the store stays the only copy. A bool is kept as the integer 1 or 0 and reads as true only
// when exactly 1 is stored.
template <StorableSetting T>
class StoredSetting {
public:
    constexpr StoredSetting(std::string_view key, T defaultValue)
        : key_(key)
        , default_(defaultValue) {}

    std::string_view Key() const { return key_; }

    T Read(const engine::SettingsStore& store) const {
        if constexpr (std::same_as<T, bool>) {
            return store.GetInt(key_, default_ ? 1 : 0) == 1;
        } else if constexpr (std::same_as<T, int>) {
            return store.GetInt(key_, default_);
        } else {
            return store.GetFloat(key_, default_);
        }
    }

    void Write(engine::SettingsStore& store, T value) const {
        if constexpr (std::same_as<T, bool>) {
            store.SetInt(key_, value ? 1 : 0);
        } else if constexpr (std::same_as<T, int>) {
            store.SetInt(key_, value);
        } else {
            store.SetFloat(key_, value);
        }
    }

private:
    std::string_view key_;
    T default_;
};

} // namespace game
