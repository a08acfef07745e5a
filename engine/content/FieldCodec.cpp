/*
 * Turns JSON values into numbers, strings, vectors, rotations and object handles, throwing
 * ContentError when a value has the wrong shape or range. The codecs check the shape with the
 * detail helpers, then convert each number through ContentFloat or ContentInt. They assign `out`
 * only once the whole value has been accepted, so a failed read leaves the field as it was.
 */
#include "engine/content/FieldCodec.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
[[noreturn]] void OutOfRange(const nlohmann::json& value, const char* range) {
    throw ContentError("number " + value.dump() + " is out of the " + range + " range");
}
} // namespace

float ContentFloat(const nlohmann::json& value) {
    const double number = detail::ExpectNumber(value).get<double>();
    // Written as a negated comparison so that NaN fails too. A double such as 1e39 is beyond float
    // and is refused rather than becoming infinity.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        OutOfRange(value, "float");
    }
    return static_cast<float>(number);
}

int ContentInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    detail::ExpectNumber(value);
    // Tested before the signed case because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as int64 would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())) {
            OutOfRange(value, "int");
        }
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < Limits::min() || number > Limits::max()) {
            OutOfRange(value, "int");
        }
        return static_cast<int>(number);
    }
    // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. The range is checked before
    // the cast, as converting a double that doesn't fit an int is undefined.
    const double number = std::trunc(value.get<double>());
    if (!(number >= Limits::min() && number <= Limits::max())) {
        OutOfRange(value, "int");
    }
    return static_cast<int>(number);
}

namespace {
// The value under `key`, or null when there is none.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    // A value that isn't an object counts as having no keys. A key set to JSON null is still
    // found, so callers reject it instead of using their fallback.
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}
} // namespace

std::string ContentStringAt(const nlohmann::json& object, std::string_view key,
                            std::string_view fallback) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) {
        return std::string(fallback);
    }
    if (!value->is_string()) {
        throw ContentError(Quoted(key) + " must be a string");
    }
    return value->get<std::string>();
}

float ContentFloatAt(const nlohmann::json& object, std::string_view key, float fallback) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    try {
        return ContentFloat(*value);
    } catch (const ContentError& error) {
        // Rethrown with the key in front, since ContentFloat knows only the value.
        throw ContentError(Quoted(key) + ": " + error.what());
    }
}

const nlohmann::json& ContentListAt(const nlohmann::json& object, std::string_view key) {
    // Static because a reference is returned. Otherwise the result refers into `object` and is
    // valid only as long as that is.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) {
        return kEmpty;
    }
    if (!value->is_array()) {
        throw ContentError(Quoted(key) + " must be a list");
    }
    return *value;
}

namespace detail {

const nlohmann::json& ExpectNumber(const nlohmann::json& value) {
    if (!value.is_number()) {
        throw ContentError("expected a number");
    }
    return value;
}

const nlohmann::json& ExpectArray(const nlohmann::json& value, std::size_t minSize,
                                  std::size_t maxSize) {
    if (!value.is_array() || value.size() < minSize || value.size() > maxSize) {
        throw ContentError(minSize == maxSize
                               ? "expected a list of " + std::to_string(minSize) + " numbers"
                               : "expected a list of " + std::to_string(minSize) + " to " +
                                     std::to_string(maxSize) + " numbers");
    }
    for (const auto& element : value) {
        ExpectNumber(element);
    }
    return value;
}

// Accepts null as "no reference", a bare id such as 12, or {"ref": 12}. A fractional form such as
// 12.0 is refused, and ContentInt refuses ids outside int.
std::optional<int> ReferenceId(const nlohmann::json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        return ContentInt(value);
    }
    if (value.is_object() && value.contains("ref") && value["ref"].is_number_integer()) {
        return ContentInt(value["ref"]);
    }
    throw ContentError("expected a reference {\"ref\": id} or null");
}

} // namespace detail

void FieldCodec<Vec2>::Read(const nlohmann::json& value, Vec2& out, LoadContext&) {
    detail::ExpectArray(value, 2, 2);
    out = Vec2(ContentFloat(value[0]), ContentFloat(value[1]));
}

void FieldCodec<Vec3>::Read(const nlohmann::json& value, Vec3& out, LoadContext&) {
    detail::ExpectArray(value, 3, 3);
    out = Vec3(ContentFloat(value[0]), ContentFloat(value[1]), ContentFloat(value[2]));
}

void FieldCodec<Vec4>::Read(const nlohmann::json& value, Vec4& out, LoadContext&) {
    detail::ExpectArray(value, 3, 4);
    // A missing fourth number becomes 1: [1, 0, 0] reads as (1, 0, 0, 1).
    out = Vec4(ContentFloat(value[0]), ContentFloat(value[1]), ContentFloat(value[2]),
               value.size() == 4 ? ContentFloat(value[3]) : 1.0f);
}

void FieldCodec<Quat>::Read(const nlohmann::json& value, Quat& out, LoadContext&) {
    if (value.is_object()) {
        for (const char* key : {"x", "y", "z", "w"}) {
            // Checked first because operator[] on a const JSON object requires the key to exist.
            if (!value.contains(key)) {
                throw ContentError("a quaternion needs x, y, z and w");
            }
            detail::ExpectNumber(value[key]);
        }
        // The constructor takes w first, unlike the x, y, z, w order of the keys above.
        const Quat read(ContentFloat(value["w"]), ContentFloat(value["x"]),
                        ContentFloat(value["y"]), ContentFloat(value["z"]));
        const float length = glm::length(read);
        // Finite components can still give an infinite length: 1e20 squared overflows float.
        // Dividing by that, or by a length near zero, would give no usable rotation.
        if (!(length > 1e-6f) || !std::isfinite(length)) {
            throw ContentError("a quaternion needs a finite length above zero");
        }
        // Scaled to unit length, so x, y, z = 0 with w = 2 becomes w = 1.
        out = read / length;
        return;
    }
    // The other form is a list of three angles in degrees.
    detail::ExpectArray(value, 3, 3);
    out =
        EulerDegrees(Vec3(ContentFloat(value[0]), ContentFloat(value[1]), ContentFloat(value[2])));
}

void FieldCodec<Handle<GameObject>>::Read(const nlohmann::json& value, Handle<GameObject>& out,
                                          LoadContext& context) {
    const auto id = detail::ReferenceId(value);
    if (!id) {
        out.Reset();
        return;
    }
    // Object ids are tried before component ids; a component's id gives the object it belongs to.
    if (GameObject* object = context.ObjectById(*id)) {
        out = Handle<GameObject>(object);
    } else if (Component* component = context.ComponentById(*id)) {
        out = Handle<GameObject>(&component->gameObject());
    } else {
        throw ContentError("no object with id " + std::to_string(*id));
    }
}

} // namespace engine
