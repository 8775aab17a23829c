/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position on
 * the node's transform. Sizes are computed on demand by asking the parent for its rectangle, which
 * may climb through several ancestors. Positions are written by Write, which also records what it
 * wrote, where the anchors' point was and who the parent was. AnchoredPosition compares the
 * transform with that record to recover moves made outside this class, so a placement has to read
 * it before Write replaces the record.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

#include <optional>

namespace engine {

namespace {

// 0 for "<setting>.x", 1 for "<setting>.y"; nothing for any other property.
std::optional<int> AxisOf(std::string_view property, std::string_view setting) {
    // The length test comes first so that the index of the dot is in range: "sizeDelta.x" is the 9
    // characters of the setting plus 2.
    if (property.size() != setting.size() + 2 || !property.starts_with(setting) ||
        property[setting.size()] != '.') {
        return std::nullopt;
    }
    if (property.back() == 'x') return 0;
    if (property.back() == 'y') return 1;
    return std::nullopt;
}

} // namespace

void RectTransform::Fields(FieldVisitor& fields) {
    // Brings a move made through the transform into the field before the visitor sees it; a
    // detached component has no transform to ask.
    if (IsAttached()) anchoredPosition = AnchoredPosition();
    fields("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)(
        "anchoredPosition", anchoredPosition)("sizeDelta", sizeDelta);
}

bool RectTransform::SetAnimatedFloat(std::string_view property, float value) {
    if (const std::optional<int> axis = AxisOf(property, "anchoredPosition")) {
        // Starts from the position read back, not from the field, so animating x does not undo a
        // move of y made through the transform.
        Vector3 position = AnchoredPosition();
        position[*axis] = value;
        SetAnchoredPosition3D(position);
        return true;
    }
    if (const std::optional<int> axis = AxisOf(property, "sizeDelta")) {
        Vector3 delta = sizeDelta;
        delta[*axis] = value;
        SetSizeDelta(delta);
        return true;
    }
    return false;
}

std::optional<float> RectTransform::AnimatedFloat(std::string_view property) const {
    if (const std::optional<int> axis = AxisOf(property, "anchoredPosition")) {
        return AnchoredPosition()[*axis];
    }
    if (const std::optional<int> axis = AxisOf(property, "sizeDelta")) return sizeDelta[*axis];
    return std::nullopt;
}

void RectTransform::SetAnchorMin(Vector3 anchor) {
    // Changing the anchor before the placement is harmless to a pending transform move: under the
    // same parent it is still measured from the recorded anchor point, not from the new one.
    anchorMin = anchor;
    PlaceWithChildren();
}

void RectTransform::SetAnchorMax(Vector3 anchor) {
    anchorMax = anchor;
    PlaceWithChildren();
}

void RectTransform::SetPivot(Vector3 fraction) {
    pivot = fraction;
    PlaceWithChildren();
}

// Leaves sizeDelta alone, so the node matches its parent exactly only when that is zero: with the
// default 100 x 100, a parent of 800 x 600 gives 900 x 700.
void RectTransform::StretchAnchors() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    PlaceWithChildren();
}

Vector3 RectTransform::AnchoredPosition() const {
    if (!placed) return anchoredPosition;
    const Vector3 local = GetTransform().LocalPosition();
    if (local == placedAt) return anchoredPosition;
    // Moved through its transform since: the move counts from the anchors' point it was placed
    // at, or from its new parent's when the move was a change of parent.
    const Vector3 from =
        GetGameObject().Parent() == placedUnder ? placedAnchorPoint : AnchorPoint();
    // Placed at 410 with its anchors' point at 400, a node moved to x = 430 reads as anchored at
    // 30. Using the recorded point keeps a parent's resize since then from being counted as part
    // of the move.
    return {local.x - from.x, local.y - from.y, local.z};
}

void RectTransform::SetAnchoredPosition(float x, float y) {
    SetAnchoredPosition3D({x, y, AnchoredPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // Replaces the position outright, so a transform move not yet read back is dropped. The
    // rectangle's size is unaffected, hence no placement of the children.
    anchoredPosition = position;
    Write();
}

void RectTransform::SetSizeDelta(Vector3 delta) {
    sizeDelta = delta;
    PlaceWithChildren();
}

void RectTransform::SetSize(Vector3 size) {
    // With anchors spanning a parent 800 wide, asking for a width of 200 stores a sizeDelta.x of
    // -600.
    const Vector3 span = AnchorSpan();
    SetSizeDelta({size.x - span.x, size.y - span.y, sizeDelta.z});
}

Rectangle RectTransform::LocalRect() const {
    // On a node that is itself a canvas the view decides the rectangle, and anchors, pivot and
    // sizeDelta have no say in it.
    if (const Canvas* canvas = Canvas::Of(GetGameObject())) return canvas->LocalRect();
    const Vector3 span = AnchorSpan();
    const float width = span.x + sizeDelta.x;
    const float height = span.y + sizeDelta.y;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Rectangle RectTransform::Rect() const {
    const Rectangle local = LocalRect();
    const Vector3 point = AnchorPoint();
    const Vector3 anchored = AnchoredPosition();
    return {point.x + anchored.x + local.x, point.y + anchored.y + local.y, local.width,
            local.height};
}

void RectTransform::PlaceLowerLeftAt(Vector3 corner) {
    const Rectangle local = LocalRect();
    const Vector3 point = AnchorPoint();
    // Solves Rect for the anchored position: for a 100 x 50 node with a centred pivot and its
    // anchors' point at (400, 300), corner (0, 0) gives (-350, -275), which puts the pivot at (50,
    // 25).
    SetAnchoredPosition(corner.x - local.x - point.x, corner.y - local.y - point.y);
}

void RectTransform::Place() {
    anchoredPosition = AnchoredPosition();
    Write();
}

Rectangle RectTransform::RectOf(const GameObject& object) {
    if (const auto* rect = Of(object)) return rect->LocalRect();
    if (const auto* canvas = Canvas::Of(object)) return canvas->LocalRect();
    return {};
}

RectTransform* RectTransform::Of(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (RectTransform* rect = component->AsRectTransform()) return rect;
    }
    return nullptr;
}

std::array<Vector3, 4> RectTransform::WorldCornersOf(const GameObject& object) {
    std::array<Vector3, 4> corners = RectOf(object).Corners();
    for (Vector3& corner : corners) corner = object.GetTransform().TransformPoint(corner);
    return corners;
}

Vector3 RectTransform::AnchorPoint() const {
    const Rectangle parent = ParentRect();
    const Vector3 low = parent.PointAt(anchorMin);
    const Vector3 high = parent.PointAt(anchorMax);
    // The pivot picks a point between the two anchors: stretched over a parent running from -400
    // to 400, a pivot of 0.5 gives 0 and a pivot of 0 gives -400. Equal anchors give the same
    // point whatever the pivot.
    return {low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
}

Vector3 RectTransform::AnchorSpan() const {
    const Rectangle parent = ParentRect();
    return {(anchorMax.x - anchorMin.x) * parent.width,
            (anchorMax.y - anchorMin.y) * parent.height};
}

Rectangle RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    // Without a parent the rectangle is empty at the origin, so the anchors contribute nothing and
    // the size is sizeDelta alone.
    return parent ? RectOf(*parent) : Rectangle{};
}

void RectTransform::Write() {
    const Vector3 point = AnchorPoint();
    // These records must change together with the transform, since AnchoredPosition takes any
    // difference from placedAt as a move. The parent pointer is kept only for comparison and is
    // never followed.
    placedAt = {point.x + anchoredPosition.x, point.y + anchoredPosition.y, anchoredPosition.z};
    GetTransform().SetLocalPosition(placedAt);
    placedAnchorPoint = point;
    placedUnder = GetGameObject().Parent();
    placed = true;
}

// A child's size and place hang on this rectangle but not on where it stands, so only rect
// transforms below change, and a plain node's own children hang on nothing of this one.
void RectTransform::PlaceWithChildren() {
    Place();
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = Of(*object.Child(i))) {
            child->PlaceWithChildren();
        }
    }
}

} // namespace engine
