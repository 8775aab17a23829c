#pragma once

#include "engine/DrawItem.h"
#include "engine/Vector3.h"

#include <vector>

namespace engine {

class Canvas;
class Scene;

// What one camera shows of a frame, back to front, and the camera's view to draw it through.
// The battle world's list holds every drawn renderer by its sorting layer, then its order in the
// layer, then its place in the scene; a canvas's holds its graphics in the canvas's drawing
// order (parents under children, earlier siblings under later ones). Built after the frame's
// passes, so it shows where everything ended the frame.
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

    bool HasView() const { return hasView; }
    const View& GetView() const { return view; }
    const std::vector<DrawItem>& Items() const { return items; }

private:
    bool hasView = false;
    View view;
    std::vector<DrawItem> items;
};

} // namespace engine
