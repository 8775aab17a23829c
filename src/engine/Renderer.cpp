#include "engine/Renderer.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Renderer::Fields(FieldVisitor& fields) {
    fields("enabled", enabled)("sortingLayer", sortingLayerName)("sortingOrder", sortingOrder);
}

} // namespace engine
