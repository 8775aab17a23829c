#pragma once

#include "engine/Behaviour.h"
#include "engine/Rectangle.h"
#include "engine/Vector3.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class GameObject;
class Graphic;
class Transform;

// The root of an interface tree, seen through an orthographic camera of its own below it
// ("UICamera"). The canvas's rectangle is that camera's view, so with a half-height of half the
// design height, on a screen of the design's shape, the canvas is the design size in units, one
// unit per design pixel; the canvas itself is neither turned nor scaled. Canvases are drawn, and
// hit by the pointer, by sorting order (higher on top; of equal orders the one made later), and
// inside one canvas in tree order: children over their parent, later siblings over earlier ones.
//
// The canvases also run the interface's frame. They update before every other behaviour but
// one that must open the frame, and the first of them to update has the scene's event system
// place every canvas's tree and deliver the frame's pointer (EventSystem::Step), so that every
// later update of the frame sees what the pointer did to the interface.
class Canvas final : public Behaviour {
public:
    static constexpr int kExecutionOrder = std::numeric_limits<int>::min() + 1;

    // The path of the camera's object below the canvas.
    std::string camera = "UICamera";
    int sortingOrder = 0;

    void Fields(FieldVisitor& fields) override;
    const Canvas* AsCanvas() const override { return this; }
    int ExecutionOrder() const override { return kExecutionOrder; }

    // The object's canvas, if it has one, found without a cast: layout asks it of every
    // node's parent every frame.
    static const Canvas* Of(const GameObject& object);

    // Null when the path names no object with a camera.
    Camera* UICamera() const;
    // The camera's view in the canvas's own space; empty without a camera.
    Rectangle LocalRect() const;
    // The point of the interface's world under a screen point; nothing without a camera.
    std::optional<Vector3> ScreenToWorldPoint(Vector3 screen) const;
    // The same point in the space of a node of the canvas, at z 0.
    std::optional<Vector3> ScreenToLocalPoint(Vector3 screen, const Transform& space) const;

    // The enabled graphics of active objects, in the order they are drawn. A canvas further
    // down draws its own tree, so its graphics are not among these.
    std::vector<Graphic*> Graphics() const;
    // The same, into `found`, whose room is kept from one frame's drawing to the next.
    void Graphics(std::vector<Graphic*>& found) const;

    // Lays out the tree at once: every active layout group and scroll view arranges its
    // children, and every active node is placed under its parent's rectangle.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace engine
