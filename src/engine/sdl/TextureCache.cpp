#include "engine/sdl/TextureCache.h"

#include "engine/Log.h"
#include "engine/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Beyond what any screen shows; keeps a runaway scale from asking for a giant texture.
constexpr int kMaxRasterHeight = 4096;
constexpr int kMinRasterHeight = 8;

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

} // namespace

SDL_Texture* TextureCache::Find(std::string_view name, float screenHeight) {
    const Sprite* sprite = SpriteLibrary::Instance().Find(name);
    if (!sprite) {
        ReportOnce(name,
                   "there is no image of that name in data/" + std::string(SpriteLibrary::kFolder));
        return nullptr;
    }
    const int rasterHeight = RasterHeight(*sprite, screenHeight);
    Key key(sprite->Path(), rasterHeight);
    auto found = textures.find(key);
    if (found == textures.end()) {
        found = textures.emplace(std::move(key), Load(*sprite, rasterHeight)).first;
    }
    return found->second.get();
}

int TextureCache::RasterHeight(const Sprite& sprite, float screenHeight) {
    if (!IsSvg(sprite)) return 0;
    const auto wanted = static_cast<unsigned>(
        std::clamp(static_cast<int>(std::ceil(screenHeight)), kMinRasterHeight, kMaxRasterHeight));
    return static_cast<int>(std::bit_ceil(wanted));
}

TextureCache::TexturePtr TextureCache::Load(const Sprite& sprite, int rasterHeight) {
    TexturePtr texture(nullptr, SDL_DestroyTexture);
    SDL_Surface* surface = LoadSurface(sprite, rasterHeight);
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
        SDL_FreeSurface(surface);
    }
    if (!texture) {
        ReportOnce(sprite.Name(), sprite.Path().string() + " does not load: " + IMG_GetError());
        return texture;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureCache::ReportOnce(std::string_view name, const std::string& why) {
    if (!reported.emplace(name).second) return;
    Log::Warning(fmt::format("sprite \"{}\" is not drawn: {}", name, why));
}

} // namespace engine
