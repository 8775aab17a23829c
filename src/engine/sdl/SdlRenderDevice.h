#pragma once

#include "engine/Color.h"
#include "engine/RenderDevice.h"
#include "engine/Vector3.h"
#include "engine/sdl/Capture.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/MaterialLooks.h"
#include "engine/sdl/SdlFont.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;

namespace engine {

class DrawList;
class QuadMesh;
class ScreenMapping;
class SdlWindow;
class TextPainter;
class TextureCache;
struct DrawItem;

// Draws each frame into the window: the world through the battle camera, then every canvas
// through its own camera, each item in the order the frame gives: sprites tinted, sized, turned
// and tiled, trails as bands, images (filled ones cut to their fill), texts in the game's font;
// a grey material greys what it draws.
// The cameras fill the design area, fitted into the window's current size; the rest of the
// window is bars, where nothing is drawn.
class SdlRenderDevice final : public RenderDevice {
public:
    enum class Kind {
        // The graphics card when SDL has a driver for it, SDL's own software renderer otherwise.
        Accelerated,
        // Always SDL's software renderer: the same picture on every machine, no display needed.
        Software,
    };

    // The bars beside the design area: a plain dark green-grey, quiet beside any picture.
    static constexpr Color kBarColor{20 / 255.0f, 32 / 255.0f, 25 / 255.0f, 1};
    // How much of the paused picture the veil hides, out of 255.
    static constexpr int kVeilAlpha = 150;

    // Throws SdlError when no renderer opens or the font does not.
    SdlRenderDevice(SdlWindow& window, const std::filesystem::path& fontFile, Kind kind);
    ~SdlRenderDevice() override;

    void Present(const Frame& frame) override;
    // The frame of a paused game under a dark veil with a pause mark: for a window that must be
    // drawn again while no frames are stepped.
    void PresentPaused(const Frame& frame);

    // The next frame presented is read back before it goes to the window, into LastCapture.
    void CaptureNextFrame() { captureNext = true; }
    const std::optional<Capture>& LastCapture() const { return lastCapture; }

    SdlFont& Font() { return font; }

private:
    // The frame, up to presenting it; returns where the design area went.
    Letterbox::Area Draw(const Frame& frame);
    void EnterArea(const Letterbox::Area& area, int windowWidth, int windowHeight);
    void DrawVeil(const Letterbox::Area& area);
    // Reads the frame back if asked to, and puts it on the window.
    void Show();
    // Where the frame starts to show: the list (0 the world's, then the canvases') and its item.
    struct Shown {
        std::size_t list = 0;
        std::size_t item = 0;
    };

    static Shown FirstShown(const Frame& frame, const Letterbox::Area& area);
    void DrawAll(const DrawList& list, std::size_t first, const Letterbox::Area& area);
    void DrawSprite(const DrawItem& item, const ScreenMapping& mapping,
                    const Letterbox::Area& area);
    void DrawTrail(const DrawItem& item, const ScreenMapping& mapping);
    void DrawImage(const DrawItem& item, const ScreenMapping& mapping, const Letterbox::Area& area);
    Capture ReadBack(int width, int height) const;

    SdlFont font;
    SDL_Renderer* renderer;
    Letterbox letterbox;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextPainter> texts;
    MaterialLooks materials;
    std::unique_ptr<QuadMesh> mesh;
    // A trail's points in pixels, kept between items for its room.
    std::vector<Vector3> trailPixels;
    bool captureNext = false;
    std::optional<Capture> lastCapture;
};

} // namespace engine
