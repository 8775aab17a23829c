#pragma once

#include "engine/LayoutGroup.h"

namespace engine {

// A layout group that sizes every child to one cell and fills a fixed number of columns, row
// by row from the upper left. The whole grid is one block placed by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector3 cellSize{100, 100};
    Vector3 spacing;
    // Columns; fewer children than that make a narrower grid.
    int constraintCount = 1;

    void Fields(FieldVisitor& fields) override;
    void Arrange() override;
};

} // namespace engine
