#pragma once

#include "engine/LayoutGroup.h"

namespace engine {

// A layout group that puts its children in one row, left to right, or one column, top to
// bottom, `spacing` apart. Along the line the children go as one block placed by the child
// alignment; across it each child is aligned on its own.
class LinearLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };

    float spacing = 0;

    void Fields(FieldVisitor& fields) override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(Axis lineAxis)
        : axis(lineAxis) {}

private:
    float LineLength(const std::vector<RectTransform*>& children) const;

    Axis axis;
};

} // namespace engine
