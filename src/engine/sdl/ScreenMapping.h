#pragma once

#include "engine/DrawList.h"
#include "engine/Vector3.h"

namespace engine {

// How one camera's view lands on the window: its centre in the middle of the window and its
// height over the window's height, as wide as the window's aspect makes it. Pixels here count
// from the top left, the way SDL draws.
class ScreenMapping final {
public:
    ScreenMapping(const DrawList::View& view, int pixelWidth, int pixelHeight);

    Vector3 ToPixels(Vector3 point) const;
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    Vector3 centre;
    Vector3 windowCentre;
    float pixelsPerUnit;
};

} // namespace engine
