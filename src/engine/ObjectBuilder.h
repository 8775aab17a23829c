#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Component;
class GameObject;
class Scene;

// Makes scene objects from their JSON descriptions and describes objects back, so that a
// template, a scene file and a copy of a live object all go through one path. A description:
//
//   { "name": "enemy03", "active": true, "position": [x, y, z], "rotation": degrees,
//     "scale": [x, y, z], "components": [ { "type": "Enemy", "enabled": true, ...settings } ],
//     "children": [ ...descriptions ] }
//
// Everything but "name" may be left out. Hooks run only once the whole tree stands.
class ObjectBuilder final {
public:
    // `file` names the description's source in errors, relative to the data folder.
    ObjectBuilder(Scene& scene, std::string file);

    // Throws DataError, naming the file and the place, for anything it cannot take; `where` is
    // the description's own place in its file, for files that hold several.
    GameObject&
    Build(const nlohmann::json& description, GameObject* parent = nullptr,
          const nlohmann::json::json_pointer& where = nlohmann::json::json_pointer()) const;

    // Checks a description without making anything, and reads the data files its components
    // name, so that a bad template, or a bad file it names, stops start-up rather than the stage
    // that first asks for it.
    void Check(const nlohmann::json& description) const;

    // Transient children (made at run time by a component) are left out, and so are left out
    // of copies too.
    static nlohmann::json Describe(GameObject& object);
    // A new object like `original`, with copies of all its components and children.
    static GameObject& Copy(GameObject& original, GameObject* parent);

private:
    GameObject& BuildNode(const nlohmann::json& description, GameObject* parent,
                          const nlohmann::json::json_pointer& where) const;
    void AddComponents(GameObject& object, const nlohmann::json& description,
                       const nlohmann::json::json_pointer& where) const;
    void CheckNode(const nlohmann::json& description,
                   const nlohmann::json::json_pointer& where) const;
    void ReadDataFiles(const Component& component, const nlohmann::json::json_pointer& where) const;

    Scene& scene;
    std::string file;
};

} // namespace engine
