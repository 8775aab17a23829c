#pragma once

#include "engine/DrawList.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class Scene;

// Everything one frame shows, back to front, as the front end draws it: the battle world
// through the main camera, then each enabled canvas with a camera through that camera, by the
// canvases' sorting order and then the order they were made in. Taken once the frame's passes
// are done and the trails have recorded, so it is the picture the frame ends on.
//
// The engine keeps one frame and takes it again every frame; its lists keep their room, so a
// frame that shows what the last one did allocates nothing.
class Frame final {
public:
    static Frame Of(Scene& scene);

    // The same, taken again into this frame.
    void Take(Scene& scene);
    // Shows nothing.
    void Clear();

    const DrawList& World() const { return world; }
    // The bottom-most first.
    std::span<const DrawList> Canvases() const { return {canvases.data(), canvasCount}; }

    // What the canvases draw together.
    std::size_t InterfaceItemCount() const;

private:
    DrawList world;
    // The first `canvasCount` are this frame's; those after keep their room for later frames.
    std::vector<DrawList> canvases;
    std::size_t canvasCount = 0;
    std::vector<Canvas*> canvasOrder;
};

} // namespace engine
