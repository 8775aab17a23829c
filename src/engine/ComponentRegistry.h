#pragma once

#include "engine/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Turns the type names written in templates and scenes into components, and components back
// into their names when an object is written out or copied. The engine and the game each
// register their types at start-up; a type that is not registered cannot appear in data.
class ComponentRegistry final {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Instance();

    // Knows the engine's own types from the start.
    ComponentRegistry();

    template <class T> void Register(std::string name) {
        Add(std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }

    bool Knows(std::string_view name) const { return factories.contains(name); }
    // A new component of the named type, or null when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // The registered name of a component's type, or empty when it is not registered.
    std::string_view NameOf(const Component& component) const;
    template <class T> std::string_view NameOf() const {
        return NameOf(std::type_index(typeid(T)));
    }

private:
    std::string_view NameOf(std::type_index type) const;
    void Add(std::string name, std::type_index type, Factory factory);

    std::map<std::string, Factory, std::less<>> factories;
    std::map<std::type_index, std::string> names;
};

} // namespace engine
