#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Resources;
class Scene;

// A template the designer wrote: an object description kept as loaded, from which any number
// of scene objects are made. Every template is checked when it loads, so making an object from
// one never fails halfway through a stage.
class Prefab final {
public:
    Prefab(std::string name, std::string file, nlohmann::json description);

    const std::string& Name() const { return name; }
    // The source file relative to the data folder ("Modul/HPBar.json"), as messages name it.
    const std::string& File() const { return file; }
    const nlohmann::json& Description() const { return description; }

    // A new top-level object, active or not as the template says.
    GameObject& Instantiate(Scene& scene) const;

    // Every ".json" template of `folder`, by name. A template that does not describe an object,
    // or whose root object is not named like its file, is a DataError naming the file. Component
    // types are checked against the registry of the live scene.
    static std::vector<Prefab> LoadFolder(const Resources& resources, std::string_view folder);

private:
    std::string name;
    std::string file;
    nlohmann::json description;
};

} // namespace engine
