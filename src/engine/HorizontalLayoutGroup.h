#pragma once

#include "engine/LinearLayoutGroup.h"

namespace engine {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup()
        : LinearLayoutGroup(Axis::Horizontal) {}
};

} // namespace engine
