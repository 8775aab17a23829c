#pragma once

#include "engine/Component.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

class SortingLayers;

// Something drawn in the battle world: a sprite, a trail, a slot of an armature. World
// drawing goes by sorting layer (in the order the scene names them), then by order within the
// layer, then by scene order. A renderer that is not enabled, or whose object is inactive, is
// not drawn.
class Renderer : public Component {
public:
    static constexpr const char* kDefaultLayer = "Default";

    // Which renderer it is, fixed by its class, so that drawing can tell them apart without a
    // cast.
    enum class Kind { Sprite, Trail };

    bool enabled = true;
    std::string sortingLayerName = kDefaultLayer;
    int sortingOrder = 0;

    Kind GetKind() const { return kind; }
    // Its sorting layer's place among the layers (SortingLayers::IndexOf), kept from one frame's
    // drawing to the next and found again only when its layer's name or the layers change.
    int SortingLayerIndex(const SortingLayers& layers) const;

    // Its place in the drawing order of a world list's take, and that take's number: the next
    // take of the list starts from the order this one left (DrawList). Nothing else reads it.
    struct Drawn {
        std::uint64_t take = 0;
        std::size_t place = 0;
    };
    mutable Drawn lastDrawn;

    void Fields(FieldVisitor& fields) override;
    const Renderer* AsRenderer() const override { return this; }

protected:
    explicit Renderer(Kind ownKind)
        : kind(ownKind) {}

private:
    // The layer's place, and what it was found for.
    struct FoundLayer {
        std::string name;
        std::uint64_t layersVersion = std::numeric_limits<std::uint64_t>::max();
        int index = 0;
    };

    Kind kind;
    mutable FoundLayer foundLayer;
};

} // namespace engine
