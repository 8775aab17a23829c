#include "engine/sdl/MaterialLooks.h"

#include "engine/Material.h"
#include "engine/Resources.h"

namespace engine {

namespace {
constexpr std::string_view kFolder = "Dynamic/Material";
} // namespace

bool MaterialLooks::IsGray(std::string_view material) {
    if (material.empty()) return false;
    if (!grays) {
        grays.emplace();
        if (const Resources* resources = Resources::Instance()) {
            for (const Material& loaded : Material::LoadFolder(*resources, kFolder)) {
                const nlohmann::json& settings = loaded.Settings();
                if (settings.is_object() && settings.value("grayscale", false)) {
                    grays->insert(loaded.Name());
                }
            }
        }
    }
    return grays->contains(material);
}

} // namespace engine
