/*
 * Hands out a scene's armature data, parsing a file at the first request and answering later ones
 * from the map held by the scene's service.
 */
#include "engine/ArmatureLibrary.h"

#include "engine/ArmatureReader.h"
#include "engine/DataError.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {

namespace {

constexpr std::string_view kExtension = ".json";

std::string_view WithoutExtension(std::string_view path) {
    if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
    return path;
}

} // namespace

ArmatureLibrary& ArmatureLibrary::Of(Scene& scene) {
    return scene.Service<ArmatureLibrary>();
}

const ArmatureData& ArmatureLibrary::Get(std::string_view path) {
    // "Armature/slime.json" and "Armature/slime" come down to one key, so they share one entry.
    const std::string_view name = WithoutExtension(path);
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const std::string file = std::string(name) + std::string(kExtension);
    const Resources* resources = Resources::Instance();
    if (!resources) throw DataError::InFile(file, "no data folder to read it from");
    const nlohmann::json content = resources->LoadJson(name);
    try {
        ArmatureData data = ArmatureReader(file).Read(content);
        // Reached only once reading has succeeded, so a failed file leaves no entry. Later
        // insertions move no map node, which keeps references handed out earlier good.
        return loaded.emplace(std::string(name), std::move(data)).first->second;
    } catch (const nlohmann::json::exception& error) {
        throw DataError::FromJsonFault(file, "", error);
    }
}

} // namespace engine
