#pragma once

#include "engine/Component.h"
#include "engine/DragHandler.h"
#include "engine/LayoutController.h"
#include "engine/Vector3.h"

#include <optional>
#include <string>

namespace engine {

class RectTransform;

// A view onto content larger than itself: dragging the pointer over it moves the content with
// the finger along the axes it scrolls, and the content never leaves a gap: along a scrolling
// axis it always covers the viewport, and content smaller than the viewport keeps to its top
// (or its left). The content must be a child of the viewport. A press that turns into a drag
// is the scroll view's, so a row's button under the finger does not click.
class ScrollRect final : public Component, public DragHandler, public LayoutController {
public:
    // Paths below the scroll view's object; an empty viewport is the object itself.
    std::string content;
    std::string viewport;
    bool horizontal = false;
    bool vertical = true;

    // Along each axis, how far the content is scrolled: x from 0 (its left end shown) to 1 (its
    // right end), y from 0 (its bottom shown) to 1 (its top). An axis that does not scroll, or
    // whose content fits, reads as the start of a list: x 0, y 1.
    Vector3 NormalizedPosition() const;
    // Moves the content along the axes that scroll; values are kept between 0 and 1.
    void SetNormalizedPosition(Vector3 position);

    void Fields(FieldVisitor& fields) override;
    LayoutController* AsLayoutController() override { return this; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Keeps the content in view, e.g. after rows were taken out of it.
    void Arrange() override;

private:
    // 0 for x, 1 for y.
    bool Scrolls(int axis) const;
    RectTransform* Content() const;
    RectTransform* Viewport() const;
    std::optional<Vector3> PointerInViewport(Vector3 screen) const;

    Vector3 contentAtDragStart;
    std::optional<Vector3> pointerAtDragStart;
};

} // namespace engine
