/*
 * Gives layout groups their shared groundwork: which children to arrange, and where a block of a
 * given size goes inside the padding.
 */
#include "engine/LayoutGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void LayoutGroup::Fields(FieldVisitor& fields) {
    fields("paddingLeft", padding.left)("paddingRight", padding.right)("paddingTop", padding.top)(
        "paddingBottom", padding.bottom)("childAlignment", childAlignment, kAlignmentNames);
}

const std::vector<RectTransform*>& LayoutGroup::ArrangedChildren() const {
    // Every call refills this same list, so a result kept from an earlier call changes with it;
    // clearing keeps the memory for reuse.
    arranged.clear();
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = *object.Child(i);
        auto* rect = child.GetComponent<RectTransform>();
        if (rect && child.ActiveSelf()) arranged.push_back(rect);
    }
    return arranged;
}

Rectangle LayoutGroup::Room() const {
    const Rectangle rect = RectTransform::RectOf(GetGameObject());
    return {rect.x + padding.left, rect.y + padding.bottom,
            rect.width - padding.left - padding.right, rect.height - padding.top - padding.bottom};
}

Vector3 LayoutGroup::AlignedCorner(Vector3 size) const {
    const Rectangle room = Room();
    const Vector3 fraction = AlignmentFractions(childAlignment);
    // Makes the same fraction of room and block meet: centred in a room from 0 to 100, a block 40
    // wide starts at 50 - 20 = 30.
    return room.PointAt(fraction) - Vector3::Scale(size, fraction);
}

} // namespace engine
