#include "engine/Material.h"

#include "engine/Resources.h"

namespace engine {

Material::Material(std::string materialName, nlohmann::json json)
    : name(std::move(materialName))
    , settings(std::move(json)) {}

std::vector<Material> Material::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<Material> materials;
    for (Resources::Asset& asset : resources.ListFolder(folder, ".json")) {
        nlohmann::json settings = resources.LoadJson(std::string(folder) + "/" + asset.name);
        materials.emplace_back(std::move(asset.name), std::move(settings));
    }
    return materials;
}

} // namespace engine
