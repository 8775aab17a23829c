#pragma once

#include "engine/RenderDevice.h"
#include "engine/sdl/Capture.h"
#include "engine/sdl/MaterialLooks.h"
#include "engine/sdl/SdlFont.h"

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Renderer;

namespace engine {

class DrawList;
class ScreenMapping;
class SdlWindow;
class TextPainter;
class TextureCache;
struct DrawItem;

// Draws each frame into the window: the world through the battle camera, then every canvas
// through its own camera, each item in the order the frame gives: sprites tinted, sized, turned
// and tiled, trails as bands, images (filled ones cut to their fill), texts in the game's font;
// a grey material greys what it draws.
// The window's current size is the screen the cameras fill.
class SdlRenderDevice final : public RenderDevice {
public:
    enum class Kind {
        // The graphics card when SDL has a driver for it, SDL's own software renderer otherwise.
        Accelerated,
        // Always SDL's software renderer: the same picture on every machine, no display needed.
        Software,
    };

    // Throws SdlError when no renderer opens or the font does not.
    SdlRenderDevice(SdlWindow& window, const std::filesystem::path& fontFile, Kind kind);
    ~SdlRenderDevice() override;

    void Present(const Frame& frame) override;

    // The next frame presented is read back before it goes to the window, into LastCapture.
    void CaptureNextFrame() { captureNext = true; }
    const std::optional<Capture>& LastCapture() const { return lastCapture; }

    SdlFont& Font() { return font; }

private:
    void DrawAll(const DrawList& list, int width, int height);
    void DrawSprite(const DrawItem& item, const ScreenMapping& mapping);
    void DrawTrail(const DrawItem& item, const ScreenMapping& mapping);
    void DrawImage(const DrawItem& item, const ScreenMapping& mapping);
    Capture ReadBack(int width, int height) const;

    SdlFont font;
    SDL_Renderer* renderer;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextPainter> texts;
    MaterialLooks materials;
    bool captureNext = false;
    std::optional<Capture> lastCapture;
};

} // namespace engine
