/*
 * Scales offsets from the view's centre equally on both axes, flipping y.
 */
#include "engine/sdl/ScreenMapping.h"

namespace engine {

// A half height of 5 in 1000 pixels gives 100 pixels per unit.
ScreenMapping::ScreenMapping(const DrawList::View& view, int pixelWidth, int pixelHeight)
    : centre(view.centre)
    , windowCentre(pixelWidth / 2.0f, pixelHeight / 2.0f)
    , pixelsPerUnit(view.halfHeight > 0 ? pixelHeight / (2 * view.halfHeight) : 0) {}

Vector3 ScreenMapping::ToPixels(Vector3 point) const {
    return {windowCentre.x + (point.x - centre.x) * pixelsPerUnit,
            windowCentre.y - (point.y - centre.y) * pixelsPerUnit};
}

} // namespace engine
