#pragma once

#include "engine/content/ContentError.h"
#include "engine/content/EnumNames.h"
#include "engine/content/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// How a field of type T is read from content. Modules specialise it for their own types
// (asset references, materials). Read throws ContentError on a value of the wrong shape.
template <class T>
struct FieldCodec;

// A content number as a float. Throws ContentError unless it is a number within the float
// range, so no reader converts an out-of-range value (undefined behaviour) or passes on infinity.
float ContentFloat(const nlohmann::json& value);
// A content number as an int, any fraction cut off. Throws ContentError unless it is a number
// within the int range.
int ContentInt(const nlohmann::json& value);

// Optional keys of a content object, read with the same checks: the fallback when the key is
// absent (or `object` is no object), ContentError naming the key when it has the wrong type.
std::string ContentStringAt(const nlohmann::json& object, std::string_view key,
                            std::string_view fallback);
float ContentFloatAt(const nlohmann::json& object, std::string_view key, float fallback);
// An empty list when the key is absent.
const nlohmann::json& ContentListAt(const nlohmann::json& object, std::string_view key);

namespace detail {
const nlohmann::json& ExpectNumber(const nlohmann::json& value);
const nlohmann::json& ExpectArray(const nlohmann::json& value, std::size_t minSize,
                                  std::size_t maxSize);
// The id of a reference: {"ref": id}, or a bare integer.
std::optional<int> ReferenceId(const nlohmann::json& value);
} // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& value, bool& out, LoadContext&) {
        if (value.is_boolean()) {
            out = value.get<bool>();
        } else if (value.is_number_integer()) {
            out = value.get<std::int64_t>() != 0;
        } else {
            throw ContentError("expected true or false");
        }
    }
};

template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& value, int& out, LoadContext&) {
        out = ContentInt(value);
    }
};

template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& value, float& out, LoadContext&) {
        out = ContentFloat(value);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& value, std::string& out, LoadContext&) {
        if (!value.is_string()) {
            throw ContentError("expected a string");
        }
        out = value.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const nlohmann::json& value, Vec2& out, LoadContext&);
};

template <>
struct FieldCodec<Vec3> {
    static void Read(const nlohmann::json& value, Vec3& out, LoadContext&);
};

// A colour or other 4-vector: [r, g, b] (alpha 1) or [r, g, b, a].
template <>
struct FieldCodec<Vec4> {
    static void Read(const nlohmann::json& value, Vec4& out, LoadContext&);
};

// Euler angles in degrees [x, y, z], or a quaternion {"x":..,"y":..,"z":..,"w":..}.
template <>
struct FieldCodec<Quat> {
    static void Read(const nlohmann::json& value, Quat& out, LoadContext&);
};

// An enumeration by value name ("Ak47") or number.
template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(const nlohmann::json& value, E& out, LoadContext&) {
        if (value.is_string()) {
            const auto parsed = ParseEnum<E>(value.get<std::string>());
            if (!parsed) {
                throw ContentError("unknown value \"" + value.get<std::string>() + "\"");
            }
            out = *parsed;
            return;
        }
        const int number = ContentInt(value);
        if (number < 0 || static_cast<std::size_t>(number) >= EnumCount<E>()) {
            throw ContentError("value " + std::to_string(number) + " out of range");
        }
        out = static_cast<E>(number);
    }
};

// A reference to an object of the same file: {"ref": id} or null.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void Read(const nlohmann::json& value, Handle<GameObject>& out, LoadContext& context);
};

// A reference to a component of the same file: {"ref": id} naming the component itself, or an
// object whose first component of that type is meant.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Handle<T>> {
    static void Read(const nlohmann::json& value, Handle<T>& out, LoadContext& context) {
        const auto id = detail::ReferenceId(value);
        if (!id) {
            out.Reset();
            return;
        }
        if (Component* component = context.ComponentById(*id)) {
            out = Handle<T>(dynamic_cast<T*>(component));
        } else if (GameObject* object = context.ObjectById(*id)) {
            out = Handle<T>(object->GetComponent<T>());
        } else {
            throw ContentError("no object or component with id " + std::to_string(*id));
        }
        if (!out) {
            throw ContentError("reference " + std::to_string(*id) + " is not of the field's type");
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& value, std::vector<T>& out, LoadContext& context) {
        if (!value.is_array()) {
            throw ContentError("expected a list");
        }
        out.clear();
        out.reserve(value.size());
        for (const auto& element : value) {
            T item{};
            FieldCodec<T>::Read(element, item, context);
            out.push_back(std::move(item));
        }
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(const nlohmann::json& value, std::array<T, N>& out, LoadContext& context) {
        detail::ExpectArray(value, N, N);
        for (std::size_t i = 0; i < N; ++i) {
            FieldCodec<T>::Read(value[i], out[i], context);
        }
    }
};

template <class T>
concept ContentField = requires(const nlohmann::json& value, T& out, LoadContext& context) {
    FieldCodec<T>::Read(value, out, context);
};

} // namespace engine
