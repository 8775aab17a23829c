/*
 * Keeps a frame's RGBA bytes, hands out single pixels from them and writes them to a PNG through
 * SDL_image.
 */
#include "engine/sdl/Capture.h"

#include "engine/sdl/SdlError.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

namespace engine {

Capture::Capture(int pixelWidth, int pixelHeight, std::vector<std::uint8_t> rgba)
    : width(pixelWidth)
    , height(pixelHeight)
    , bytes(std::move(rgba)) {}

Capture::Pixel Capture::At(int x, int y) const {
    // x and y must lie inside the frame. At width 10, pixel (2, 1) starts at byte (1 * 10 + 2) * 4
    // = 48.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
}

void Capture::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the bytes; SDL never writes to them while saving.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // A null surface skips the save and ends in the same throw.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw SdlError("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
    }
}

} // namespace engine
