/*
 * Answers from a set of grayscale material names that the first non-empty query fills and later
 * queries only search.
 */
#include "engine/sdl/MaterialLooks.h"

#include "engine/Material.h"
#include "engine/Resources.h"

namespace engine {

bool MaterialLooks::IsGray(std::string_view material) {
    if (material.empty()) return false;
    if (!grays) {
        // Engaged before loading, so without resources or a material folder the empty set stands
        // and loading is not retried.
        grays.emplace();
        const Resources* resources = Resources::Instance();
        if (resources && !resources->Assets().materials.empty()) {
            for (const Material& loaded :
                 Material::LoadFolder(*resources, resources->Assets().materials)) {
                if (loaded.IsGrayscale()) grays->insert(loaded.Name());
            }
        }
    }
    return grays->contains(material);
}

} // namespace engine
