#pragma once

#include "engine/Component.h"
#include "engine/Rectangle.h"
#include "engine/Vector3.h"

#include <array>

namespace engine {

class GameObject;

// Where an interface node stands and how large it is, worked out from its parent's rectangle.
// Its anchors are fractions of the parent's rectangle (anchorMin the lower-left, anchorMax the
// upper-right; equal anchors pin the node to one point, (0, 0) and (1, 1) stretch it over the
// whole parent); its size is the span between the anchors plus sizeDelta; its pivot is the
// fraction of its own rectangle that stands at the anchored position, measured from the point
// the anchors give for that pivot. The parent's rectangle is a canvas's view, another rect
// transform's rectangle, or, for a plain node, an empty rectangle at the node's own origin.
//
// The node's transform carries the result: placing the node writes its local position from its
// anchored position (z included). The size is worked out whenever it is asked for, so it always
// follows the parent; the position follows at once every change made here, and the parent's
// changes (a resized parent, another parent) at the next placement, which the canvas gives its
// whole tree at the start of every frame. A node moved through its transform meanwhile (a coin
// flying, a finger gliding) keeps that move: the next placement reads it back as its anchored
// position. From its first placement on, the anchored position decides where the node stands,
// so a template sets a node's place with "anchoredPosition", not with "position".
class RectTransform final : public Component {
public:
    void Fields(FieldVisitor& fields) override;
    RectTransform* AsRectTransform() override { return this; }

    // "anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x" and "sizeDelta.y".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> AnimatedFloat(std::string_view property) const override;

    Vector3 AnchorMin() const { return anchorMin; }
    Vector3 AnchorMax() const { return anchorMax; }
    Vector3 Pivot() const { return pivot; }
    void SetAnchorMin(Vector3 anchor);
    void SetAnchorMax(Vector3 anchor);
    void SetPivot(Vector3 fraction);
    // Anchors on the parent's corners, so that the node stretches with it.
    void StretchAnchors();

    // From the anchors' point to the pivot, with the node's local z.
    Vector3 AnchoredPosition() const;
    // x and y; z is kept.
    void SetAnchoredPosition(float x, float y);
    void SetAnchoredPosition3D(Vector3 position);

    Vector3 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector3 delta);
    // Changes sizeDelta so that the rectangle gets this size under the current anchors.
    void SetSize(Vector3 size);
    void SetWidth(float width) { SetSize({width, Height()}); }

    // The node's rectangle in its own space: its origin is the pivot. Children lay out in it.
    Rectangle LocalRect() const;
    // The same rectangle in the parent's space, where the node stands in it (before the node's
    // own turn and scale).
    Rectangle Rect() const;
    float Width() const { return LocalRect().width; }
    float Height() const { return LocalRect().height; }
    // Moves the node so that the lower-left corner of its rectangle lies at `corner` of its
    // parent's space; z is kept.
    void PlaceLowerLeftAt(Vector3 corner);

    // Writes the node's local position from its anchored position under its parent's rectangle
    // as it is now; its children are left as they are.
    void Place();

    // The rectangle an object offers its children, in its own space: a canvas's view, a rect
    // transform's rectangle, or an empty one at the origin of a plain node.
    static Rectangle RectOf(const GameObject& object);
    // The object's rect transform, if it has one; told apart without a cast, as a canvas's
    // layout pass asks every node of its tree once a frame.
    static RectTransform* Of(const GameObject& object);
    // That rectangle's corners in world space, lower left first and round clockwise: where a
    // graphic on the object is drawn.
    static std::array<Vector3, 4> WorldCornersOf(const GameObject& object);

private:
    // The point in the parent's space that the anchors give for the pivot.
    Vector3 AnchorPoint() const;
    // How much of the parent's rectangle lies between the anchors.
    Vector3 AnchorSpan() const;
    Rectangle ParentRect() const;
    // Writes the local position from the anchored position as it stands.
    void Write();
    // The node and every node below it, after a change that alters the node's rectangle.
    void PlaceWithChildren();

    Vector3 anchorMin{0.5f, 0.5f};
    Vector3 anchorMax{0.5f, 0.5f};
    Vector3 pivot{0.5f, 0.5f};
    Vector3 anchoredPosition;
    // A node made without settings is 100 x 100, so that it shows and can be hit.
    Vector3 sizeDelta{100, 100};

    // What the last placement wrote, to tell a move made through the transform since.
    bool placed = false;
    const GameObject* placedUnder = nullptr;
    Vector3 placedAt;
    Vector3 placedAnchorPoint;
};

} // namespace engine
