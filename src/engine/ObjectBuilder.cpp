/*
 * Builds object trees from JSON by recursion, checks descriptions without touching the scene's
 * objects, and writes live objects back to JSON. Build and Check share ObjectSettings::Read and
 * MakeComponent, so both refuse the same faults in a description. A JSON pointer grows with each
 * step down the tree and gives errors their exact place. Copy chains the two directions, Describe
 * and then Build, so what Describe writes must stay readable by Build.
 */
#include "engine/ObjectBuilder.h"

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/JsonFieldReader.h"
#include "engine/JsonFieldWriter.h"
#include "engine/Scene.h"

namespace engine {

namespace {

using Pointer = nlohmann::json::json_pointer;

// The object's own settings go through the same reader as a component's, so they get the
// same checks and messages.
struct ObjectSettings {
    std::string name;
    bool active = true;
    Vector3 position;
    float rotation = 0;
    Vector3 scale = Vector3::One();

    // The initial values above stand for whatever the description leaves out; only "name" is
    // required. A key that is neither read here nor listed in RejectUnknown is an error, so a new
    // setting has to be added here and in Describe.
    void Read(const nlohmann::json& description, const std::string& file, const Pointer& where) {
        JsonFieldReader reader(description, file, where);
        reader.Require({"name"});
        reader("name", name)("active", active)("position", position)("rotation", rotation)("scale",
                                                                                           scale);
        // The two lists are walked by the builder itself.
        reader.RejectUnknown({"components", "children"});
    }
};

const nlohmann::json& ListOrEmpty(const nlohmann::json& description, const char* key,
                                  const std::string& file, const Pointer& where) {
    return JsonFieldReader(description, file, where).List(key);
}

std::unique_ptr<Component> MakeComponent(const nlohmann::json& description, const std::string& file,
                                         const Pointer& where) {
    // The checks run in this order because operator[] on a const object must not be asked for a
    // key it lacks.
    if (!description.is_object() || !description.contains("type") ||
        !description["type"].is_string()) {
        throw DataError::AtField(file, where, "expected an object with a \"type\"");
    }
    const std::string type = description["type"].get<std::string>();
    std::unique_ptr<Component> component = ComponentRegistry::Instance().Create(type);
    if (!component)
        throw DataError::AtField(file, where / "type", "unknown component type \"" + type + "\"");
    // One reader serves the whole component, so that RejectUnknown at the end can tell which keys
    // were asked for. "type" is excused there because it was read directly from the JSON.
    JsonFieldReader reader(description, file, where);
    component->Fields(reader);
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        bool enabled = true;
        // Asked for only on behaviours, so on another component "enabled" is refused as unknown
        // unless its own Fields reads it.
        reader("enabled", enabled);
        behaviour->SetEnabled(enabled);
    }
    reader.RejectUnknown({"type"});
    return component;
}

} // namespace

ObjectBuilder::ObjectBuilder(Scene& targetScene, std::string sourceFile)
    : scene(targetScene)
    , file(std::move(sourceFile)) {}

GameObject& ObjectBuilder::Build(const nlohmann::json& description, GameObject* parent,
                                 const Pointer& where) const {
    // One scope covers the whole tree, which is why the recursion goes through BuildNode and not
    // Build. A throw on the way skips Finish and leaves through the scope's destructor.
    Scene::ConstructionScope construction(scene);
    GameObject& built = BuildNode(description, parent, where);
    construction.Finish();
    return built;
}

GameObject& ObjectBuilder::BuildNode(const nlohmann::json& description, GameObject* parent,
                                     const Pointer& where) const {
    ObjectSettings settings;
    // Read in full before the object is created, so a fault in these settings adds no object for
    // this node.
    settings.Read(description, file, where);
    GameObject& object = scene.CreateObject(settings.name, parent);
    object.SetActive(settings.active);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(settings.position);
    transform.SetLocalEulerZ(settings.rotation);
    transform.SetLocalScale(settings.scale);
    // An object's own components are attached before its children are built.
    AddComponents(object, description, where);
    const nlohmann::json& children = ListOrEmpty(description, "children", file, where);
    for (std::size_t i = 0; i < children.size(); ++i) {
        BuildNode(children[i], &object, where / "children" / i);
    }
    return object;
}

void ObjectBuilder::AddComponents(GameObject& object, const nlohmann::json& description,
                                  const Pointer& where) const {
    const nlohmann::json& components = ListOrEmpty(description, "components", file, where);
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The component is read completely before it is attached, so a faulty one never reaches
        // the object.
        object.AddComponent(MakeComponent(components[i], file, where / "components" / i));
    }
}

void ObjectBuilder::Check(const nlohmann::json& description) const {
    CheckNode(description, Pointer());
}

void ObjectBuilder::CheckNode(const nlohmann::json& description, const Pointer& where) const {
    ObjectSettings settings;
    settings.Read(description, file, where);
    const nlohmann::json& components = ListOrEmpty(description, "components", file, where);
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Pointer place = where / "components" / i;
        // The component is a temporary: it lives just long enough to read its data files and is
        // never attached to an object.
        ReadDataFiles(*MakeComponent(components[i], file, place), place);
    }
    const nlohmann::json& children = ListOrEmpty(description, "children", file, where);
    for (std::size_t i = 0; i < children.size(); ++i)
        CheckNode(children[i], where / "children" / i);
}

// A file the component names reports its own faults; one that names no file at all is the
// template's fault, at the component's place in it.
void ObjectBuilder::ReadDataFiles(const Component& component, const Pointer& where) const {
    try {
        component.ReadDataFiles(scene);
    } catch (const DataError& error) {
        // The bare throw passes the original error on unchanged.
        if (error.NamesFile()) throw;
        throw DataError::AtField(file, where, error.what());
    }
}

// Writes the keys that ObjectSettings and MakeComponent read, defaults included, and calls itself
// for the children.
nlohmann::json ObjectBuilder::Describe(GameObject& object) {
    const Transform& transform = object.GetTransform();
    const Vector3 position = transform.LocalPosition();
    const Vector3 scale = transform.LocalScale();
    nlohmann::json description = {
        {"name", object.Name()},
        {"active", object.ActiveSelf()},
        {"position", {position.x, position.y, position.z}},
        {"rotation", transform.LocalEulerZ()},
        {"scale", {scale.x, scale.y, scale.z}},
        {"components", nlohmann::json::array()},
        {"children", nlohmann::json::array()},
    };
    for (const auto& component : object.Components()) {
        nlohmann::json settings = {{"type", ComponentRegistry::Instance().NameOf(*component)}};
        JsonFieldWriter writer(settings);
        // The same Fields method that reads a component's settings writes them here, so a field
        // listed there is carried into copies, and one left out is not.
        component->Fields(writer);
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
            // Added outside Fields, matching the separate read in MakeComponent.
            settings["enabled"] = behaviour->IsEnabled();
        }
        description["components"].push_back(std::move(settings));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = *object.Child(i);
        if (!child.IsTransient()) description["children"].push_back(Describe(child));
    }
    return description;
}

GameObject& ObjectBuilder::Copy(GameObject& original, GameObject* parent) {
    // There is no source file, so errors name the original object instead. The description is
    // complete before anything new is made, so even a parent inside the original does not make the
    // copy contain itself.
    return ObjectBuilder(original.GetScene(), "copy of " + original.Name())
        .Build(Describe(original), parent);
}

} // namespace engine
