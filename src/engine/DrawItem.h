#pragma once

#include "engine/Color.h"
#include "engine/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// One thing a front end puts on the screen: a sprite quad, or a trail's band. Positions are in
// the space of the camera that shows it (world units for the battle, interface units for the
// canvas), so the front end only maps that camera's view onto its window.
struct DrawItem {
    enum class Kind { Sprite, Trail };

    Kind kind = Kind::Sprite;
    Color color;

    // Sprite: the image by name and its four corners, bottom left first, counter-clockwise.
    std::string sprite;
    std::string material;
    std::array<Vector3, 4> corners{};
    // Tiled: the image repeats every `tileSize` (in the same units) instead of stretching.
    bool tiled = false;
    Vector3 tileSize;

    // Trail: the points of its centre line, oldest first, and the band's width.
    std::vector<Vector3> points;
    float width = 0;
};

} // namespace engine
