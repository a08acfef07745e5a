/*
 * Keeps the component types that content can name and finds them by that name or by a live
 * component's C++ type. The name map owns each entry and the type map only points at it; entries
 * live on the heap, so those pointers and the references held by builders survive later
 * registrations.
 */
#include "engine/content/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

ComponentType& ComponentRegistry::Add(ComponentType type) {
    if (byName_.contains(type.name)) {
        throw std::logic_error("component type registered twice: " + type.name);
    }
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType& added = *owned;
    // Registering one C++ type under a second name redirects lookups by component to the newer
    // entry; both names can still be found.
    byType_.insert_or_assign(added.type, &added);
    byName_.emplace(added.name, std::move(owned));
    return added;
}

void ComponentRegistry::Inherit(ComponentType& derived, std::string_view baseName) {
    const ComponentType* base = Find(baseName);
    if (base == nullptr) {
        throw std::logic_error("base component type not registered: " + std::string(baseName));
    }
    // insert skips names already present, so the derived type's own entries win. The copy is made
    // now: anything added to the base later isn't passed on.
    derived.fields.insert(base->fields.begin(), base->fields.end());
    derived.methods.insert(base->methods.begin(), base->methods.end());
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(const Component& component) const {
    // Matches the exact dynamic type; an unregistered subclass of a registered type isn't found.
    const auto it = byType_.find(std::type_index(typeid(component)));
    return it == byType_.end() ? nullptr : it->second;
}

std::string ComponentRegistry::TypeNameOf(const Component& component) const {
    const ComponentType* type = Find(component);
    // The fallback is the implementation's own type name, fit for messages but not for looking up
    // a type.
    return type != nullptr ? type->name : std::string(typeid(component).name());
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : byName_) {
        names.push_back(name);
    }
    return names;
}

bool ComponentRegistry::Call(Component& component, std::string_view method,
                             const MethodArg& arg) const {
    const ComponentType* type = Find(component);
    if (type == nullptr) {
        return false;
    }
    const auto it = type->methods.find(method);
    if (it == type->methods.end()) {
        return false;
    }
    it->second(component, arg);
    return true;
}

bool ComponentRegistry::HasMethod(const Component& component, std::string_view method) const {
    const ComponentType* type = Find(component);
    return type != nullptr && type->methods.contains(method);
}

} // namespace engine
