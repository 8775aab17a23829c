#pragma once

struct SDL_Texture;

namespace engine {

// A sprite's texture and how much of it the image covers, in texels from the top left. An SVG
// rasterised at a height its proportions do not divide leaves a last row or column only partly
// covered; drawing only the covered texels keeps a backdrop's edge from showing through.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;

    explicit operator bool() const { return texture != nullptr; }
};

} // namespace engine
