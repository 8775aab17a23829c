/*
 * Works out columns, then rows, then the size of the whole block, which the base class aligns in
 * the padded room; cells are then placed from the block's top edge downwards.
 */
#include "engine/GridLayoutGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {

void GridLayoutGroup::Fields(FieldVisitor& fields) {
    LayoutGroup::Fields(fields);
    fields("cellSize", cellSize)("spacing", spacing)("constraintCount", constraintCount);
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*>& children = ArrangedChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int columns = std::clamp(constraintCount, 1, count);
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3.
    const int rows = (count + columns - 1) / columns;
    const Vector3 step{cellSize.x + spacing.x, cellSize.y + spacing.y};
    // No gap follows the last cell: 3 cells of 100 spaced by 10 take 330 - 10 = 320.
    const Vector3 block{columns * step.x - spacing.x, rows * step.y - spacing.y};
    const Vector3 corner = AlignedCorner(block);
    const float top = corner.y + block.y;
    for (int i = 0; i < count; ++i) {
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        child.SetSize(cellSize);
        const int column = i % columns;
        const int row = i / columns;
        child.PlaceLowerLeftAt({corner.x + column * step.x, top - row * step.y - cellSize.y});
    }
}

} // namespace engine
