#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// How sprites are drawn (a grey-out shader, say), known by its file name without extension.
// The settings are kept as the designer wrote them; the renderer gives them meaning. The one a
// renderer reads, "grayscale", is checked as the file loads, so a wrong kind of value stops
// start-up instead of the first frame drawn with it.
class Material final {
public:
    // Throws DataError, naming `file` and the place, when the settings are no object or a
    // setting a renderer reads is of the wrong kind.
    Material(std::string name, nlohmann::json settings, const std::string& file);

    const std::string& Name() const { return name; }
    const nlohmann::json& Settings() const { return settings; }
    // Draws its sprite and colour in shades of grey.
    bool IsGrayscale() const { return grayscale; }

    // Every ".json" material of `folder`, sorted by name.
    static std::vector<Material> LoadFolder(const Resources& resources, std::string_view folder);

private:
    std::string name;
    nlohmann::json settings;
    bool grayscale = false;
};

} // namespace engine
