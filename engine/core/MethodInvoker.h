#pragma once

#include <string>
#include <string_view>

namespace engine {

class Component;

// Calls component methods by the names content gives them. The content layer's component
// registry is the one the engine uses; delayed calls go through it.
class MethodInvoker {
public:
    virtual ~MethodInvoker() = default;

    // False when the component's type has no method of that name.
    virtual bool Call(Component& component, std::string_view method) const = 0;
    virtual std::string TypeNameOf(const Component& component) const = 0;
};

} // namespace engine
