#pragma once

#include "engine/DrawItem.h"
#include "engine/Vector3.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Renderer;
class Scene;
class SortingLayers;

// What one camera shows of a frame, back to front, and the camera's view to draw it through.
// The battle world's list holds every drawn renderer by its sorting layer, then its order in the
// layer, then its place in the scene; a canvas's holds its graphics in the canvas's drawing
// order (parents under children, earlier siblings under later ones). Built after the frame's
// passes, so it shows where everything ended the frame.
//
// A list is taken again every frame. It keeps its items, and the room their points and runs
// took, from one frame to the next, so a frame that shows what the last one did allocates
// nothing.
class DrawList final {
public:
    // An orthographic camera's view: its centre and how many units it shows above the centre.
    struct View {
        Vector3 centre;
        float halfHeight = 0;
    };

    // No main camera: no view, and nothing to draw.
    static DrawList OfWorld(Scene& scene);
    // Seen through the canvas's own camera; none: no view, and nothing to draw. A graphic
    // that would leave no mark is left out: one fully transparent, a text with nothing to show,
    // an image filled to nothing.
    static DrawList OfCanvas(const Canvas& canvas);

    // The same, taken again into this list.
    void TakeWorld(Scene& scene);
    void TakeCanvas(const Canvas& canvas);
    // No view, and nothing to draw.
    void Clear();

    bool HasView() const { return hasView; }
    const View& GetView() const { return view; }
    std::span<const DrawItem> Items() const { return {items.data(), count}; }

private:
    // Where a world item falls in the drawing order: its layer and its order in the layer in
    // one number, so that comparing two is one comparison, and its place in scene order, which
    // breaks ties.
    struct Placed {
        std::uint64_t rank;
        std::size_t place;

        auto operator<=>(const Placed&) const = default;
    };

    // Clears the list, and takes the camera's view if there is one.
    bool StartWith(const Camera* camera);
    void Collect(const GameObject& object, const SortingLayers& layers);
    void PutInDrawingOrder();
    void StartFromLastOrder();
    void RepairDrawingOrder();

    bool hasView = false;
    View view;
    // The first `count` are this frame's; those after keep their room for later frames.
    std::vector<DrawItem> items;
    std::size_t count = 0;
    // The world's: its items in scene order, as many as they have ranks, and each item's rank.
    std::vector<DrawItem> collected;
    std::vector<std::uint64_t> ranks;
    std::vector<const Renderer*> renderers;
    // The number of the last take, which its renderers were drawn under.
    std::uint64_t take = 0;
    // While the last order is put in this take's places: what each of its places is now, and
    // the items it did not draw.
    std::vector<std::size_t> nowAt;
    std::vector<std::size_t> unplaced;
    // The items' drawing order, kept because it mostly holds for the next frame too; and, while
    // it is repaired, those of its entries still in order and those that moved.
    std::vector<Placed> drawingOrder;
    std::vector<Placed> inOrder;
    std::vector<Placed> moved;
    // A canvas's: its graphics.
    std::vector<Graphic*> graphics;
};

} // namespace engine
