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

// A method argument as content writes it: a bool, a number or a string; null is no argument.
// Throws ContentError on anything else.
MethodArg ContentMethodArg(const nlohmann::json& value);

template <>
struct FieldCodec<MethodBinding> {
    static void Read(const nlohmann::json& value, MethodBinding& out, LoadContext& context);
};

} // namespace engine
