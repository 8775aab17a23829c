#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// An image the game draws, known by its file name without extension ("skill3", "e7"). Only
// where it lies is kept here; the renderer reads the image itself.
class Sprite final {
public:
    Sprite(std::string name, std::filesystem::path path);

    const std::string& Name() const { return name; }
    const std::filesystem::path& Path() const { return path; }

    // Every ".svg" and ".png" image of `folder`, sorted by name; an image drawn both ways is
    // listed twice, the SVG first, so that a look-up by name takes the one that scales.
    static std::vector<Sprite> LoadFolder(const Resources& resources, std::string_view folder);

private:
    std::string name;
    std::filesystem::path path;
};

} // namespace engine
