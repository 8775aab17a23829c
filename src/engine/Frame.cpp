/*
 * Fills the draw lists from a scene, the world first and then the canvases in draw order.
 */
#include "engine/Frame.h"

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Scene.h"

namespace engine {

Frame Frame::Of(Scene& scene) {
    Frame frame;
    frame.Take(scene);
    return frame;
}

void Frame::Take(Scene& scene) {
    world.TakeWorld(scene);
    canvasCount = 0;
    scene.Service<EventSystem>().CanvasesInDrawOrder(canvasOrder);
    for (const Canvas* canvas : canvasOrder) {
        if (canvasCount == canvases.size()) canvases.emplace_back();
        DrawList& list = canvases[canvasCount];
        // A list without a view leaves its slot to the next canvas: if the second of three has no
        // camera, the third overwrites it and the count ends at 2.
        list.TakeCanvas(*canvas);
        // No camera, no place on the screen.
        if (list.HasView()) ++canvasCount;
    }
}

void Frame::Clear() {
    world.Clear();
    canvasCount = 0;
}

std::size_t Frame::InterfaceItemCount() const {
    std::size_t count = 0;
    for (const DrawList& canvas : Canvases()) count += canvas.Items().size();
    return count;
}

} // namespace engine
