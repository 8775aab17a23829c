#pragma once

#include "engine/LinearLayoutGroup.h"

namespace engine {

// Children in a column, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup()
        : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace engine
