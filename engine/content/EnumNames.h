#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// Enumerations whose value names are used as text (content fields, object names, paths)
// specialise this with `static constexpr std::array<std::string_view, N> kNames`, listing
// the names of the values 0 to N-1.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::kNames;
};

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::kNames.size() ? EnumNames<E>::kNames[index] : std::string_view{};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::kNames.size(); ++i) {
        if (EnumNames<E>::kNames[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::kNames.size();
}

} // namespace engine
