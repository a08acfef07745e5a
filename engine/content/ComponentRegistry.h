#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/core/Component.h"
#include "engine/core/MethodInvoker.h"
#include "engine/core/Subsystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>

namespace engine {

// The argument a method called by name receives: none, or one bool, int, float or string.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

// A component type known to content: how to make one, its fields by name, its methods by name.
struct ComponentType {
    using Create = std::function<std::unique_ptr<Component>()>;
    using ReadField = std::function<void(Component&, const nlohmann::json&, LoadContext&)>;
    using CallMethod = std::function<void(Component&, const MethodArg&)>;

    std::string name;
    std::type_index type;
    Create create;
    std::map<std::string, ReadField, std::less<>> fields;
    std::map<std::string, CallMethod, std::less<>> methods;
};

template <class T>
class ComponentTypeBuilder;

// Component types by name and by C++ type. Each module registers its types once at start-up.
class ComponentRegistry final : public Subsystem, public MethodInvoker {
public:
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name);

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const Component& component) const;
    std::string TypeNameOf(const Component& component) const override;
    std::vector<std::string> TypeNames() const;

    // Calls a registered method of the component. False when its type has no such method.
    bool Call(Component& component, std::string_view method, const MethodArg& arg) const;
    bool Call(Component& component, std::string_view method) const override {
        return Call(component, method, MethodArg());
    }
    bool HasMethod(const Component& component, std::string_view method) const;

private:
    ComponentType& Add(ComponentType type);
    // Copies the fields and methods of an already registered base type into `derived`.
    void Inherit(ComponentType& derived, std::string_view baseName);

    template <class T>
    friend class ComponentTypeBuilder;

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

namespace detail {
template <class A, class Variant>
struct IsAlternativeOf;
template <class A, class... Types>
struct IsAlternativeOf<A, std::variant<Types...>>
    : std::bool_constant<(std::is_same_v<A, Types> || ...)> {};
template <class A>
inline constexpr bool IsMethodArgAlternative = IsAlternativeOf<A, MethodArg>::value;

// The argument as the method's parameter type: numbers convert, enumerations take their
// number or value name, anything that does not fit gives the type's default.
template <class A>
A MethodArgAs(const MethodArg& arg) {
    if constexpr (IsMethodArgAlternative<A>) {
        if (const A* exact = std::get_if<A>(&arg)) {
            return *exact;
        }
    }
    if constexpr (NamedEnum<A>) {
        if (const auto* i = std::get_if<int>(&arg)) {
            return *i >= 0 && static_cast<std::size_t>(*i) < EnumCount<A>() ? static_cast<A>(*i)
                                                                            : A{};
        }
        if (const auto* name = std::get_if<std::string>(&arg)) {
            return ParseEnum<A>(*name).value_or(A{});
        }
    } else if constexpr (std::is_arithmetic_v<A>) {
        if (const auto* i = std::get_if<int>(&arg)) {
            return static_cast<A>(*i);
        }
        if (const auto* f = std::get_if<float>(&arg)) {
            return static_cast<A>(*f);
        }
        if (const auto* b = std::get_if<bool>(&arg)) {
            return static_cast<A>(*b);
        }
    }
    return A{};
}
} // namespace detail

// Fluent registration: registry.Register<GameController>("GameController")
//     .Field("_enemySpawner", &GameController::_enemySpawner)
//     .Method("RestartLevel", &GameController::RestartLevel);
template <class T>
class ComponentTypeBuilder {
public:
    ComponentTypeBuilder(ComponentRegistry& registry, ComponentType& type)
        : registry_(registry)
        , type_(type) {}

    // Takes over the fields and methods registered for a base class.
    ComponentTypeBuilder& Inherits(std::string_view baseName) {
        registry_.Inherit(type_, baseName);
        return *this;
    }

    template <ContentField F, class C>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Field(std::string name, F C::*member) {
        type_.fields[std::move(name)] = [member](Component& component, const nlohmann::json& value,
                                                 LoadContext& context) {
            FieldCodec<F>::Read(value, static_cast<T&>(component).*member, context);
        };
        return *this;
    }

    // A field read through a setter, for values that need checking or side effects.
    template <class F, class C>
    requires std::is_base_of_v<C, T> && ContentField<std::remove_cvref_t<F>> ComponentTypeBuilder&
    Property(std::string name, void (C::*setter)(F)) {
        using Value = std::remove_cvref_t<F>;
        type_.fields[std::move(name)] = [setter](Component& component, const nlohmann::json& value,
                                                 LoadContext& context) {
            Value read{};
            FieldCodec<Value>::Read(value, read, context);
            (static_cast<T&>(component).*setter)(std::move(read));
        };
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Method(std::string name,
                                                                  void (C::*method)()) {
        type_.methods[std::move(name)] = [method](Component& component, const MethodArg&) {
            (static_cast<T&>(component).*method)();
        };
        return *this;
    }

    template <class C, class A>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Method(std::string name,
                                                                  void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        type_.methods[std::move(name)] = [method](Component& component, const MethodArg& arg) {
            (static_cast<T&>(component).*method)(detail::MethodArgAs<Arg>(arg));
        };
        return *this;
    }

private:
    ComponentRegistry& registry_;
    ComponentType& type_;
};

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType& type = Add(ComponentType{
        std::move(name), std::type_index(typeid(T)), [] { return Component::Make<T>(); }, {}, {}});
    return ComponentTypeBuilder<T>(*this, type);
}

} // namespace engine
