#pragma once

#include "engine/Alignment.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/RichText.h"
#include "engine/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Sprite;

// One thing a front end puts on the screen: a sprite quad or a trail's band in the world, an
// image quad or a text on a canvas. Positions are in the space of the camera that shows it
// (world units for the battle, interface units for the canvas), so the front end only maps that
// camera's view onto its window. Only the fields of its kind mean anything.
struct DrawItem {
    enum class Kind { Sprite, Trail, Image, Text };

    // How much of an image shows, as Image describes it. Everything but a filled image shows
    // all of itself, so a front end can cut every image quad the same way.
    struct Fill {
        Image::FillMethod method = Image::FillMethod::Horizontal;
        int origin = 0;
        float amount = 1;
        bool clockwise = true;
    };

    Kind kind = Kind::Sprite;
    // As drawn: the canvas groups' alpha is already in an image's or a text's.
    Color color;

    // Sprite, Image: the image, kept by the scene's sprite library; a stand-in for a name the
    // library has no image of draws nothing (Sprite::IsKnown). An image without one is a plain
    // quad of its colour (backdrops and input blockers are drawn so).
    const Sprite* sprite = nullptr;
    // Sprite, Image, Text: empty for the default.
    std::string material;
    // Sprite, Image, Text: the four corners, bottom left first, counter-clockwise. A text's are
    // its rectangle's, which its lines are aligned in.
    std::array<Vector3, 4> corners{};
    // Sprite, tiled: the image repeats every `tileSize` (in the same units) instead of
    // stretching.
    bool tiled = false;
    Vector3 tileSize;

    // Trail: the points of its centre line, oldest first, and the band's width.
    std::vector<Vector3> points;
    float width = 0;

    // Image.
    Fill fill;

    // Text: the stretches to draw in order (their colours with the groups' alpha), the text's
    // own size, which sets its line height, and where the lines sit in the rectangle.
    std::vector<RichText::Run> runs;
    int fontSize = 0;
    Alignment alignment = Alignment::UpperLeft;

    // Starts over as a new item of `kind` while keeping the room its points and material took,
    // so that a list taken every frame reuses its items. The runs are left for a text to copy
    // over, which keeps their texts' room too; they mean nothing to the other kinds. Field by
    // field, as a new item has them: the world's items are reset by the thousand every frame.
    void Reset(Kind newKind) {
        kind = newKind;
        color = Color();
        sprite = nullptr;
        material.clear();
        corners = {};
        tiled = false;
        tileSize = Vector3();
        points.clear();
        width = 0;
        fill = Fill();
        fontSize = 0;
        alignment = Alignment::UpperLeft;
    }
};

} // namespace engine
