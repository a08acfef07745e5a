/*
 * Resolves a content binding to a component and method name, and later calls it through the
 * registry. Read checks the object, component type and method at load time, so a wrong name is
 * reported then and not at the call. It needs the file's objects and their components to exist
 * already.
 */
#include "engine/content/MethodBinding.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

void MethodBinding::Invoke(const ComponentRegistry& registry) const {
    if (Component* component = target.Get()) {
        registry.Call(*component, method, arg);
    }
}

namespace {
MethodArg ReadArg(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Tested before is_number, which is true for integers too: 1 becomes an int, 1.5 a float.
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    throw ContentError("a method argument must be a bool, a number or a string");
}
} // namespace

void FieldCodec<MethodBinding>::Read(const nlohmann::json& value, MethodBinding& out,
                                     LoadContext& context) {
    if (!value.is_object() || !value.contains("object") || !value.contains("component") ||
        !value.contains("method")) {
        throw ContentError("a binding needs \"object\", \"component\" and \"method\"");
    }
    // A reference without an id and an unknown id end in the same error.
    const auto id = detail::ReferenceId(value["object"]);
    GameObject* object = id ? context.ObjectById(*id) : nullptr;
    if (object == nullptr) {
        throw ContentError("binding to a missing object");
    }
    const std::string typeName = value["component"].get<std::string>();
    const ComponentType* type =
        context.engine.GetSubsystem<engine::ComponentRegistry>().Find(typeName);
    if (type == nullptr) {
        throw ContentError("binding to unknown component type \"" + typeName + "\"");
    }
    out.method = value["method"].get<std::string>();
    if (!type->methods.contains(out.method)) {
        throw ContentError(typeName + " has no method \"" + out.method + "\"");
    }
    // Cleared so that an earlier target can't pass the check after the loop.
    out.target.Reset();
    for (const auto& component : object->Components()) {
        const Component& candidate = *component;
        // Compares the exact dynamic type, so a component of a derived class doesn't match. The
        // first match wins.
        if (std::type_index(typeid(candidate)) == type->type) {
            out.target = Handle<Component>(component.get());
            break;
        }
    }
    if (!out.target) {
        throw ContentError("object \"" + object->Name() + "\" has no " + typeName);
    }
    out.arg = value.contains("arg") ? ReadArg(value["arg"]) : MethodArg{};
}

} // namespace engine
