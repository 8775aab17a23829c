#pragma once

namespace engine {

// A component that puts its object's children in order before they are placed: a layout group
// lines them up, a scroll view keeps its content in view. The canvas asks each active one once
// a frame, parents before children.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void Arrange() = 0;
};

} // namespace engine
