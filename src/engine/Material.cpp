/*
 * Turns JSON files into materials, reading the settings a renderer needs while the file's name is
 * still at hand for errors.
 */
#include "engine/Material.h"

#include "engine/JsonFieldReader.h"
#include "engine/Resources.h"

namespace engine {

Material::Material(std::string materialName, nlohmann::json json, const std::string& file)
    : name(std::move(materialName))
    , settings(std::move(json)) {
    // Reads the member, because the parameter has already been moved from.
    JsonFieldReader(settings, file, nlohmann::json::json_pointer())("grayscale", grayscale);
}

std::vector<Material> Material::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<Material> materials;
    for (Resources::Asset& asset : resources.ListFolder(folder, ".json")) {
        // Built before asset.name is moved away below.
        const std::string path = std::string(folder) + "/" + asset.name;
        nlohmann::json settings = resources.LoadJson(path);
        materials.emplace_back(std::move(asset.name), std::move(settings), path + ".json");
    }
    return materials;
}

} // namespace engine
