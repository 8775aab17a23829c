/*
 * Keeps two maps that Add fills together, name to factory and type to name, so components can be
 * made from data and named again.
 */
#include "engine/ComponentRegistry.h"

#include "engine/EngineComponents.h"
#include "engine/Scene.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    return Scene::Instance()->Service<ComponentRegistry>();
}

ComponentRegistry::ComponentRegistry() {
    EngineComponents::RegisterAll(*this);
}

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    // The name is copied here before the next line moves it; registering again replaces the
    // earlier entry.
    names.insert_or_assign(type, name);
    factories.insert_or_assign(std::move(name), std::move(factory));
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

std::string_view ComponentRegistry::NameOf(const Component& component) const {
    // Typeid of a polymorphic reference gives the object's actual class, so a derived component is
    // found under its own name.
    return NameOf(std::type_index(typeid(component)));
}

std::string_view ComponentRegistry::NameOf(std::type_index type) const {
    const auto found = names.find(type);
    return found == names.end() ? std::string_view() : std::string_view(found->second);
}

} // namespace engine
