/*
 * Measures the line once, then walks the children with a running offset that each one advances by
 * its own size plus the spacing.
 */
#include "engine/LinearLayoutGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"

namespace engine {

void LinearLayoutGroup::Fields(FieldVisitor& fields) {
    LayoutGroup::Fields(fields);
    fields("spacing", spacing);
}

float LinearLayoutGroup::LineLength(const std::vector<RectTransform*>& children) const {
    float length = 0;
    for (const RectTransform* child : children) {
        length += axis == Axis::Horizontal ? child->Width() : child->Height();
    }
    // Spacing falls only between neighbours: three children 10 long, 5 apart, give 30 + 5 * 2 =
    // 40. With no children, size() - 1 would wrap to a huge unsigned number.
    return children.empty() ? 0 : length + spacing * static_cast<float>(children.size() - 1);
}

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*>& children = ArrangedChildren();
    const float length = LineLength(children);
    float along = 0;
    for (RectTransform* child : children) {
        const Vector3 size{child->Width(), child->Height()};
        if (axis == Axis::Horizontal) {
            const Vector3 corner = AlignedCorner({length, size.y});
            child->PlaceLowerLeftAt({corner.x + along, corner.y});
            along += size.x + spacing;
        } else {
            const Vector3 corner = AlignedCorner({size.x, length});
            child->PlaceLowerLeftAt({corner.x, corner.y + length - along - size.y});
            along += size.y + spacing;
        }
    }
}

} // namespace engine
