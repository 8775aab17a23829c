#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// How sprites are drawn (a grey-out shader, say), known by its file name without extension.
// The settings are kept as the designer wrote them; the renderer gives them meaning.
class Material final {
public:
    Material(std::string name, nlohmann::json settings);

    const std::string& Name() const { return name; }
    const nlohmann::json& Settings() const { return settings; }

    // Every ".json" material of `folder`, sorted by name.
    static std::vector<Material> LoadFolder(const Resources& resources, std::string_view folder);

private:
    std::string name;
    nlohmann::json settings;
};

} // namespace engine
