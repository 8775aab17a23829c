#include "engine/Renderer.h"

#include "engine/FieldVisitor.h"
#include "engine/SortingLayers.h"

namespace engine {

int Renderer::SortingLayerIndex(const SortingLayers& layers) const {
    // The name is set freely (templates, armatures), so the place found remembers the name it
    // was found for; telling them apart is a comparison, not a search.
    if (foundLayer.layersVersion != layers.Version() || foundLayer.name != sortingLayerName) {
        foundLayer.name = sortingLayerName;
        foundLayer.layersVersion = layers.Version();
        foundLayer.index = layers.IndexOf(sortingLayerName);
    }
    return foundLayer.index;
}

void Renderer::Fields(FieldVisitor& fields) {
    fields("enabled", enabled)("sortingLayer", sortingLayerName)("sortingOrder", sortingOrder);
}

} // namespace engine
