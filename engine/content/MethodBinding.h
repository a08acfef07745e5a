#pragma once

#include "engine/content/ComponentRegistry.h"

#include <string>

namespace engine {

// A component method to call by name, as content wires UI controls to behaviour:
// {"object": id, "component": "GameController", "method": "OnPauseGame", "arg": 1}.
struct MethodBinding {
    Handle<Component> target;
    std::string method;
    MethodArg arg;

    // Calls the method; does nothing when the target is gone.
    void Invoke(const ComponentRegistry& registry) const;
};

template <>
struct FieldCodec<MethodBinding> {
    static void Read(const nlohmann::json& value, MethodBinding& out, LoadContext& context);
};

} // namespace engine
