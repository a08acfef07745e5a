#include "engine/content/FieldCodec.h"

namespace engine {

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

std::optional<int> ReferenceId(const nlohmann::json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (value.is_object() && value.contains("ref") && value["ref"].is_number_integer()) {
        return value["ref"].get<int>();
    }
    throw ContentError("expected a reference {\"ref\": id} or null");
}

} // namespace detail

void FieldCodec<Vec2>::Read(const nlohmann::json& value, Vec2& out, LoadContext&) {
    detail::ExpectArray(value, 2, 2);
    out = Vec2(value[0].get<float>(), value[1].get<float>());
}

void FieldCodec<Vec3>::Read(const nlohmann::json& value, Vec3& out, LoadContext&) {
    detail::ExpectArray(value, 3, 3);
    out = Vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

void FieldCodec<Vec4>::Read(const nlohmann::json& value, Vec4& out, LoadContext&) {
    detail::ExpectArray(value, 3, 4);
    out = Vec4(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
               value.size() == 4 ? value[3].get<float>() : 1.0f);
}

void FieldCodec<Quat>::Read(const nlohmann::json& value, Quat& out, LoadContext&) {
    if (value.is_object()) {
        for (const char* key : {"x", "y", "z", "w"}) {
            if (!value.contains(key)) {
                throw ContentError("a quaternion needs x, y, z and w");
            }
            detail::ExpectNumber(value[key]);
        }
        out = glm::normalize(Quat(value["w"].get<float>(), value["x"].get<float>(),
                                  value["y"].get<float>(), value["z"].get<float>()));
        return;
    }
    detail::ExpectArray(value, 3, 3);
    out = EulerDegrees(Vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>()));
}

void FieldCodec<Handle<GameObject>>::Read(const nlohmann::json& value, Handle<GameObject>& out,
                                          LoadContext& context) {
    const auto id = detail::ReferenceId(value);
    if (!id) {
        out.Reset();
        return;
    }
    if (GameObject* object = context.ObjectById(*id)) {
        out = Handle<GameObject>(object);
    } else if (Component* component = context.ComponentById(*id)) {
        out = Handle<GameObject>(&component->gameObject());
    } else {
        throw ContentError("no object with id " + std::to_string(*id));
    }
}

} // namespace engine
