#include "engine/Prefab.h"

#include "engine/DataError.h"
#include "engine/ObjectBuilder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {

namespace {

std::string PathInFolder(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

// The pool finds a copy's list by the copy's name, so a root named otherwise than its file
// would be a template that can be asked for but never given back.
void CheckRootIsNamedLikeFile(const nlohmann::json& description, const std::string& name,
                              const std::string& file) {
    if (description["name"] != name) {
        throw DataError::AtField(file, "/name", "expected \"" + name + "\", the file's name");
    }
}

} // namespace

Prefab::Prefab(std::string templateName, std::string sourceFile, nlohmann::json json)
    : name(std::move(templateName))
    , file(std::move(sourceFile))
    , description(std::move(json)) {}

GameObject& Prefab::Instantiate(Scene& scene) const {
    return ObjectBuilder(scene, file).Build(description);
}

std::vector<Prefab> Prefab::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<Prefab> prefabs;
    for (const Resources::Asset& asset : resources.ListFolder(folder, ".json")) {
        const std::string path = PathInFolder(folder, asset.name);
        const std::string file = path + ".json";
        nlohmann::json description = resources.LoadJson(path);
        try {
            ObjectBuilder(*Scene::Instance(), file).Check(description);
        } catch (const nlohmann::json::exception& error) {
            throw DataError::FromJsonFault(file, "", error);
        }
        CheckRootIsNamedLikeFile(description, asset.name, file);
        prefabs.emplace_back(asset.name, file, std::move(description));
    }
    return prefabs;
}

} // namespace engine
