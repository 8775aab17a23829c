#pragma once

#include "engine/Alignment.h"
#include "engine/Component.h"
#include "engine/LayoutController.h"
#include "engine/Rectangle.h"

#include <vector>

namespace engine {

class RectTransform;

// Lines up the active children of its object that have a rect transform, in sibling order,
// inside the object's rectangle less its padding, each at its own size. Children that are
// inactive or plain nodes are left where they are and take no room. The lining up happens when
// the canvas lays out its tree (the start of every frame) or when Arrange is called, so a
// change of padding or of children shows from then.
class LayoutGroup : public Component, public LayoutController {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Padding padding;
    // Where the children sit when they do not fill the room.
    Alignment childAlignment = Alignment::UpperLeft;

    void Fields(FieldVisitor& fields) override;
    LayoutController* AsLayoutController() override { return this; }

protected:
    LayoutGroup() = default;

    // The children shown, in order; the list is kept and filled again at every call, since the
    // canvas arranges its groups every frame.
    const std::vector<RectTransform*>& ArrangedChildren() const;
    // The object's rectangle inside its padding.
    Rectangle Room() const;
    // The lower-left corner of a block of `size` put in the room by the child alignment.
    Vector3 AlignedCorner(Vector3 size) const;

private:
    mutable std::vector<RectTransform*> arranged;
};

} // namespace engine
