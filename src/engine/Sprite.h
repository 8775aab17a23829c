#pragma once

#include "engine/Vector3.h"

#include <cstddef>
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
//
// Each sprite of a library has its own index there, counted from 0 without gaps, so that a front
// end can keep what it makes of each sprite in a vector rather than look it up by name.
class Sprite final {
public:
    static constexpr float kPixelsPerUnit = 100;

    // Reads the image's size from its header: a PNG's, or an SVG's width and height (or its
    // view box). An image whose size cannot be read counts as 0 x 0.
    Sprite(std::string name, std::filesystem::path path, std::size_t index = 0);

    // Stands in for a name that its library has no image of: 0 x 0, and no file.
    static Sprite Unknown(std::string name, std::size_t index);

    const std::string& Name() const { return name; }
    const std::filesystem::path& Path() const { return path; }
    // Width and height in pixels, z 0.
    Vector3 PixelSize() const { return pixelSize; }
    std::size_t Index() const { return index; }
    // False for a stand-in, which a front end draws nothing of.
    bool IsKnown() const { return !path.empty(); }

    // Every ".svg" and ".png" image of `folder`, sorted by name and indexed in that order; an
    // image drawn both ways is listed twice, the SVG first, so that a look-up by name takes the
    // one that scales.
    static std::vector<Sprite> LoadFolder(const Resources& resources, std::string_view folder);

private:
    Sprite(std::string name, std::size_t index);

    std::string name;
    std::filesystem::path path;
    Vector3 pixelSize;
    std::size_t index;
};

} // namespace engine
