/*
 * Converts between where the content sits in its viewport and a normalized scroll position.
 * Arrange reads that position, clamped on the way out, and writes it back, so content that
 * overshot lands on the nearest edge. A drag moves the content freely from the positions saved at
 * its start, then calls Arrange. Content and viewport are looked up by path on each use; without
 * either, nothing moves.
 */
#include "engine/ScrollRect.h"

#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kAxes[] = {0, 1};

// Content that fits keeps to the viewport's left and top, the start of a list.
float StartOfList(int axis) {
    return axis == 0 ? 0.0f : 1.0f;
}

// How far the content can move along an axis and still cover the viewport.
float Range(const Rectangle& content, const Rectangle& view, int axis) {
    // Zero or negative when the content fits, so callers test it before dividing by it.
    return content.Size()[axis] - view.Size()[axis];
}

float Resolved(const Rectangle& content, const Rectangle& view, int axis, float normalized) {
    if (Range(content, view, axis) <= 0) return StartOfList(axis);
    return std::clamp(normalized, 0.0f, 1.0f);
}

float NormalizedAlong(const Rectangle& content, const Rectangle& view, int axis) {
    const float range = Range(content, view, axis);
    if (range <= 0) return StartOfList(axis);
    // For a view from 0 to 100 and content from -150 to 150, the range is 200 and the result is
    // 150 / 200 = 0.75.
    return Resolved(content, view, axis, (view.Min()[axis] - content.Min()[axis]) / range);
}

} // namespace

Vector3 ScrollRect::NormalizedPosition() const {
    Vector3 position{StartOfList(0), StartOfList(1)};
    const RectTransform* shown = Content();
    const RectTransform* view = Viewport();
    if (!shown || !view) return position;
    for (const int axis : kAxes) {
        // The two rectangles share a space only because the content is the viewport's child.
        if (Scrolls(axis)) position[axis] = NormalizedAlong(shown->Rect(), view->LocalRect(), axis);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector3 position) {
    RectTransform* shown = Content();
    const RectTransform* view = Viewport();
    if (!shown || !view) return;
    const Rectangle shownRect = shown->Rect();
    const Rectangle viewRect = view->LocalRect();
    Vector3 anchored = shown->AnchoredPosition();
    for (const int axis : kAxes) {
        if (!Scrolls(axis)) continue;
        const float normalized = Resolved(shownRect, viewRect, axis, position[axis]);
        // With a view from 0 to 100 and content 300 tall, a normalized 1 gives low = 0 - 200 =
        // -200, so the content's top is at 100. Content 60 tall has a range of -40, which puts low
        // at 40 and its top at 100 again.
        const float low = viewRect.Min()[axis] - normalized * Range(shownRect, viewRect, axis);
        anchored[axis] += low - shownRect.Min()[axis];
    }
    shown->SetAnchoredPosition(anchored.x, anchored.y);
}

void ScrollRect::Fields(FieldVisitor& fields) {
    fields("content", content)("viewport", viewport)("horizontal", horizontal)("vertical",
                                                                               vertical);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const RectTransform* shown = Content();
    if (!shown) return;
    pointerAtDragStart = PointerInViewport(event.pressPosition);
    contentAtDragStart = shown->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* shown = Content();
    const std::optional<Vector3> pointer = PointerInViewport(event.position);
    if (!shown || !pointer || !pointerAtDragStart) return;
    const Vector3 moved = *pointer - *pointerAtDragStart;
    // Counted from the saved position, not the current one, so what Arrange clamped off in earlier
    // frames does not add up and the content stays with a pointer that returns from beyond an
    // edge.
    Vector3 anchored = contentAtDragStart;
    for (const int axis : kAxes) {
        if (Scrolls(axis)) anchored[axis] += moved[axis];
    }
    shown->SetAnchoredPosition(anchored.x, anchored.y);
    Arrange();
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    pointerAtDragStart.reset();
}

void ScrollRect::Arrange() {
    SetNormalizedPosition(NormalizedPosition());
}

bool ScrollRect::Scrolls(int axis) const {
    return axis == 0 ? horizontal : vertical;
}

RectTransform* ScrollRect::Content() const {
    GameObject* found = GetGameObject().Find(content);
    return found ? found->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    GameObject* found = GetGameObject().Find(viewport);
    return found ? found->GetComponent<RectTransform>() : nullptr;
}

std::optional<Vector3> ScrollRect::PointerInViewport(Vector3 screen) const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const RectTransform* view = Viewport();
    if (!canvas || !view) return std::nullopt;
    return canvas->ScreenToLocalPoint(screen, view->GetTransform());
}

} // namespace engine
