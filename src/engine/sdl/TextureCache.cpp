#include "engine/sdl/TextureCache.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlColor.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

namespace engine {

namespace {

// Beyond what any screen shows; keeps a runaway scale from asking for a giant texture.
constexpr int kMaxRasterHeight = 4096;
constexpr int kMinRasterHeight = 8;
constexpr std::size_t kExactHeightsPerSprite = 8;

// Where a sprite of no file was looked for, as the designer knows the folder.
std::string SpriteFolder() {
    const Resources* resources = Resources::Instance();
    return resources ? resources->Assets().sprites : std::string();
}

bool IsSvg(const Sprite& sprite) {
    return sprite.Path().extension() == ".svg";
}

SDL_Surface* LoadSurface(const Sprite& sprite, int rasterHeight) {
    if (!IsSvg(sprite)) return IMG_Load(sprite.Path().c_str());
    SDL_RWops* file = SDL_RWFromFile(sprite.Path().c_str(), "rb");
    if (!file) return nullptr;
    // A width of 0 keeps the drawing's own proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, 0, rasterHeight);
    SDL_RWclose(file);
    return surface;
}

// The texels the drawing covers whole: it is scaled to the raster's height, and the width
// rounds up to take in the rest of its last column.
std::pair<int, int> Covered(const Sprite& sprite, const SDL_Surface& surface) {
    const Vector3 own = sprite.PixelSize();
    if (!IsSvg(sprite) || own.x <= 0 || own.y <= 0) return {surface.w, surface.h};
    const float scale = static_cast<float>(surface.h) / own.y;
    return {std::clamp(static_cast<int>(own.x * scale), 1, surface.w), surface.h};
}

// The image in shades of grey by each texel's brightness, alpha kept; takes the surface over.
SDL_Surface* Grayed(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    for (int y = 0; y < rgba->h; ++y) {
        auto* texel =
            static_cast<Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, texel += 4) {
            const Color grey =
                Color{texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f}.Grayscale();
            texel[0] = texel[1] = texel[2] = ToSdlColor(grey).r;
        }
    }
    return rgba;
}

} // namespace

SpriteTexture TextureCache::Find(const Sprite* sprite, float screenHeight, bool gray) {
    if (!sprite) return {};
    Rasters& rasters = RastersOf(*sprite);
    if (!sprite->IsKnown()) {
        if (!std::exchange(rasters.reported, true)) {
            Log::Warning(fmt::format("sprite \"{}\" is not drawn: there is no image of that name "
                                     "in data/{}",
                                     sprite->Name(), SpriteFolder()));
        }
        return {};
    }
    const int height = RasterHeight(*sprite, rasters, screenHeight);
    auto found = std::ranges::find_if(rasters.made, [&](const Raster& raster) {
        return raster.rasterHeight == height && raster.gray == gray;
    });
    if (found == rasters.made.end()) {
        rasters.made.push_back(Load(*sprite, height, gray, rasters));
        found = std::prev(rasters.made.end());
    }
    return {found->texture.get(), found->width, found->height};
}

TextureCache::Rasters& TextureCache::RastersOf(const Sprite& sprite) {
    if (sprite.Index() >= bySprite.size()) bySprite.resize(sprite.Index() + 1);
    return bySprite[sprite.Index()];
}

int TextureCache::RasterHeight(const Sprite& sprite, Rasters& rasters, float screenHeight) {
    if (!IsSvg(sprite)) return 0;
    const int wanted =
        std::clamp(static_cast<int>(std::lround(screenHeight)), kMinRasterHeight, kMaxRasterHeight);
    // Drawn at its own pixel size, a texture is copied texel for texel, which costs the software
    // renderer a fraction of a scaled copy. A sprite drawn at many sizes is surely growing in an
    // animation; from then on its sizes go by powers of two, so it makes a handful of textures
    // and not one a frame.
    std::vector<int>& exact = rasters.exactHeights;
    if (std::ranges::find(exact, wanted) != exact.end()) return wanted;
    if (exact.size() < kExactHeightsPerSprite) {
        exact.push_back(wanted);
        return wanted;
    }
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted)));
}

TextureCache::Raster TextureCache::Load(const Sprite& sprite, int rasterHeight, bool gray,
                                        Rasters& rasters) {
    Raster raster{rasterHeight, gray, TexturePtr(nullptr, SDL_DestroyTexture)};
    SDL_Surface* surface = LoadSurface(sprite, rasterHeight);
    if (surface && gray) surface = Grayed(surface);
    if (surface) {
        raster.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
        std::tie(raster.width, raster.height) = Covered(sprite, *surface);
        SDL_FreeSurface(surface);
    }
    if (!raster.texture) {
        if (!std::exchange(rasters.reported, true)) {
            Log::Warning(fmt::format("sprite \"{}\" is not drawn: {} does not load: {}",
                                     sprite.Name(), sprite.Path().string(), IMG_GetError()));
        }
        return raster;
    }
    SDL_SetTextureBlendMode(raster.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
    return raster;
}

} // namespace engine
