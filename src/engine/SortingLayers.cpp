/*
 * Keeps the scene's layer names in drawing order, with the default layer present from construction
 * on and after every SetNames.
 */
#include "engine/SortingLayers.h"

#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

SortingLayers& SortingLayers::Instance() {
    return Scene::Instance()->Service<SortingLayers>();
}

SortingLayers::SortingLayers()
    : names{Renderer::kDefaultLayer} {}

void SortingLayers::SetNames(std::vector<std::string> backToFront) {
    names = std::move(backToFront);
    if (std::ranges::find(names, Renderer::kDefaultLayer) == names.end()) {
        names.insert(names.begin(), Renderer::kDefaultLayer);
    }
    ++version;
}

int SortingLayers::IndexOf(std::string_view name) const {
    auto found = std::ranges::find(names, name);
    // This second search cannot fail, since the default layer is kept in the list, so the index is
    // valid.
    if (found == names.end()) found = std::ranges::find(names, Renderer::kDefaultLayer);
    return static_cast<int>(found - names.begin());
}

} // namespace engine
