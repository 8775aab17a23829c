#pragma once

#include "engine/Vector3.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// An image the game draws, known by its file name without extension ("skill3", "e7"). Where it
// lies and how many pixels it has are kept here; the renderer reads the image itself. A sprite
// drawn at its own size in the world covers one unit per kPixelsPerUnit pixels; in the
// interface, whose units are the design screen's pixels, one unit per pixel.
class Sprite final {
public:
    static constexpr float kPixelsPerUnit = 100;

    // Reads the image's size from its header: a PNG's, or an SVG's width and height (or its
    // view box). An image whose size cannot be read counts as 0 x 0.
    Sprite(std::string name, std::filesystem::path path);

    const std::string& Name() const { return name; }
    const std::filesystem::path& Path() const { return path; }
    // Width and height in pixels, z 0.
    Vector3 PixelSize() const { return pixelSize; }

    // Every ".svg" and ".png" image of `folder`, sorted by name; an image drawn both ways is
    // listed twice, the SVG first, so that a look-up by name takes the one that scales.
    static std::vector<Sprite> LoadFolder(const Resources& resources, std::string_view folder);

private:
    std::string name;
    std::filesystem::path path;
    Vector3 pixelSize;
};

} // namespace engine
