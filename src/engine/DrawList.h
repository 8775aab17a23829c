#pragma once

#include "engine/DrawItem.h"
#include "engine/Vector3.h"

#include <vector>

namespace engine {

class Scene;

// What one frame shows of the battle world, back to front: every drawn renderer by its sorting
// layer, then its order in the layer, then its place in the scene. Built from the scene after
// the frame's passes; the front end draws it through the main camera's view.
class DrawList final {
public:
    // An orthographic camera's view: its centre and how many units it shows above the centre.
    struct View {
        Vector3 centre;
        float halfHeight = 0;
    };

    // No main camera: no view, and nothing to draw.
    static DrawList OfWorld(Scene& scene);

    bool HasView() const { return hasView; }
    const View& GetView() const { return view; }
    const std::vector<DrawItem>& Items() const { return items; }

private:
    bool hasView = false;
    View view;
    std::vector<DrawItem> items;
};

} // namespace engine
