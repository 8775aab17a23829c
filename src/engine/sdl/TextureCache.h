#pragma once

#include "engine/sdl/SpriteTexture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

// The sprites' images as textures, read from their files once: a PNG at its own size, an SVG
// rasterised once for each size it is drawn at (its first few sizes exactly, any more rounded up
// to a power of two, so that a sprite growing in an animation makes a handful of textures, not
// one a frame). Frames only draw what
// is here. A sprite the library does not have, or whose file does not load, draws nothing and
// is reported once.
class TextureCache final {
public:
    explicit TextureCache(SDL_Renderer* target)
        : renderer(target) {}

    // The texture for `sprite` drawn `screenHeight` pixels tall, in shades of grey when `gray`;
    // none when there is none to draw (no sprite, or a stand-in for a name the library has no
    // image of).
    SpriteTexture Find(const Sprite* sprite, float screenHeight, bool gray = false);

private:
    using TexturePtr = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Loaded {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    // The file, the height an SVG was rasterised at (0 for a PNG), and whether it is greyed.
    using Key = std::tuple<std::filesystem::path, int, bool>;

    int RasterHeight(const Sprite& sprite, float screenHeight);
    Loaded Load(const Sprite& sprite, int rasterHeight, bool gray);
    void ReportOnce(std::string_view name, const std::string& why);

    SDL_Renderer* renderer;
    std::map<Key, Loaded, std::less<>> textures;
    // The heights each SVG was rasterised at exactly.
    std::map<std::filesystem::path, std::set<int>> exactHeights;
    std::set<std::string, std::less<>> reported;
};

} // namespace engine
