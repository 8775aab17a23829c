#include "engine/Frame.h"

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Scene.h"

namespace engine {

Frame Frame::Of(Scene& scene) {
    Frame frame;
    frame.world = DrawList::OfWorld(scene);
    for (const Canvas* canvas : scene.Service<EventSystem>().CanvasesInDrawOrder()) {
        DrawList list = DrawList::OfCanvas(*canvas);
        // No camera, no place on the screen.
        if (list.HasView()) frame.canvases.push_back(std::move(list));
    }
    return frame;
}

std::size_t Frame::InterfaceItemCount() const {
    std::size_t count = 0;
    for (const DrawList& canvas : canvases) count += canvas.Items().size();
    return count;
}

} // namespace engine
