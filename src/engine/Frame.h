#pragma once

#include "engine/DrawList.h"

#include <cstddef>
#include <vector>

namespace engine {

class Scene;

// Everything one frame shows, back to front, as the front end draws it: the battle world
// through the main camera, then each enabled canvas with a camera through that camera, by the
// canvases' sorting order and then the order they were made in. Taken once the frame's passes
// are done and the trails have recorded, so it is the picture the frame ends on.
class Frame final {
public:
    static Frame Of(Scene& scene);

    const DrawList& World() const { return world; }
    // The bottom-most first.
    const std::vector<DrawList>& Canvases() const { return canvases; }

    // What the canvases draw together.
    std::size_t InterfaceItemCount() const;

private:
    DrawList world;
    std::vector<DrawList> canvases;
};

} // namespace engine
