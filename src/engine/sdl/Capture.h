#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// One frame as the renderer drew it, read back pixel by pixel: for screenshots, and for tests
// that look at what reached the screen.
class Capture final {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    // `rgba` holds four bytes a pixel, rows from the top.
    Capture(int pixelWidth, int pixelHeight, std::vector<std::uint8_t> rgba);

    int Width() const { return width; }
    int Height() const { return height; }
    // Rows count from the top, as in the image file.
    Pixel At(int x, int y) const;

    // Throws SdlError when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

} // namespace engine
