#pragma once

#include "engine/sdl/SpriteTexture.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

// The sprites' images as textures, read from their files once: a PNG at its own size, an SVG
// rasterised once for each size it is drawn at (its first few sizes exactly, any more rounded up
// to a power of two, so that a sprite growing in an animation makes a handful of textures, not
// one a frame). A texture is made the first time a frame draws its sprite at that size, and
// never for a sprite no frame draws. A stand-in for a name the library has no image of, or a
// sprite whose file does not load, draws nothing and is reported once.
// Textures are kept by the sprite's index in its library: every scene's library lists the same
// data folder, so an index names the same image whichever scene draws it.
class TextureCache final {
public:
    explicit TextureCache(SDL_Renderer* target)
        : renderer(target) {}

    // The texture for `sprite` drawn `screenHeight` pixels tall, in shades of grey when `gray`;
    // none when there is none to draw (no sprite, a stand-in for a name the library has no image
    // of, or one whose file does not load).
    SpriteTexture Find(const Sprite* sprite, float screenHeight, bool gray = false);

private:
    using TexturePtr = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Raster {
        // The height an SVG was rasterised at (0 for a PNG), and whether it is greyed.
        int rasterHeight = 0;
        bool gray = false;
        TexturePtr texture;
        // The texels the image covers, as SpriteTexture has them.
        int width = 0;
        int height = 0;
    };
    // Everything made of one sprite. Few sizes per sprite, so a scan beats any map.
    struct Rasters {
        // The heights it was rasterised at exactly.
        std::vector<int> exactHeights;
        std::vector<Raster> made;
        bool reported = false;
    };

    Rasters& RastersOf(const Sprite& sprite);
    static int RasterHeight(const Sprite& sprite, Rasters& rasters, float screenHeight);
    Raster Load(const Sprite& sprite, int rasterHeight, bool gray, Rasters& rasters);

    SDL_Renderer* renderer;
    std::vector<Rasters> bySprite;
};

} // namespace engine
