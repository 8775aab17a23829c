#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

#include <array>
#include <string>

namespace engine {

// Something the interface draws over its object's rectangle: an image or a text. It is tinted
// by its colour and faded by the canvas groups above it, and it can catch the pointer: a
// raycast target is what a press lands on (then handed to the nearest handler above it). A
// graphic that is not enabled, or whose object is inactive, is neither drawn nor hit.
class Graphic : public Component {
public:
    // Which graphic it is, fixed by its class, so that drawing can tell them apart without a
    // cast.
    enum class Kind { Image, Text };

    bool enabled = true;
    Color color;
    // The name of the material it is drawn with ("UI-Default-Gray"); empty for the default.
    std::string material;
    bool raycastTarget;

    Kind GetKind() const { return kind; }

    void Fields(FieldVisitor& fields) override;
    Graphic* AsGraphic() override { return this; }

    // "color.r", "color.g", "color.b" and "color.a".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> AnimatedFloat(std::string_view property) const override;

    // The alpha of every canvas group above, multiplied.
    float GroupAlpha() const;
    // Its colour as drawn, the groups' alpha included.
    Color DrawnColor() const;
    // Where it is drawn, in the interface's world: lower left first and round clockwise.
    std::array<Vector3, 4> WorldCorners() const;

    // Whether a press can land on it: drawn, asked to catch the pointer, and under no canvas
    // group that lets the pointer through.
    bool IsRaycastTarget() const;
    // Whether its rectangle holds a point of the interface's world.
    bool Contains(Vector3 world) const;

protected:
    Graphic(Kind ownKind, bool catchesPointer)
        : raycastTarget(catchesPointer)
        , kind(ownKind) {}

private:
    Kind kind;
};

} // namespace engine
