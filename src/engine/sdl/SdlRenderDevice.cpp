#include "engine/sdl/SdlRenderDevice.h"

#include "engine/Frame.h"
#include "engine/sdl/QuadMesh.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SdlColor.h"
#include "engine/sdl/SdlError.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TextPainter.h"
#include "engine/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace {

SDL_Renderer* OpenRenderer(SdlWindow& window, SdlRenderDevice::Kind kind) {
    SDL_Renderer* renderer = nullptr;
    if (kind == SdlRenderDevice::Kind::Accelerated) {
        // Vertical sync paces the frames to the display.
        renderer = SDL_CreateRenderer(window.Handle(), -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw SdlError(std::string("cannot open a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return renderer;
}

QuadMesh::Corners InPixels(const DrawItem& item, const ScreenMapping& mapping) {
    QuadMesh::Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = mapping.ToPixels(item.corners[i]);
    return corners;
}

struct Bounds {
    float left, right, top, bottom;
};

Bounds BoundsOf(const QuadMesh::Corners& corners) {
    Bounds bounds{INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        bounds = {std::min(bounds.left, corner.x), std::max(bounds.right, corner.x),
                  std::min(bounds.top, corner.y), std::max(bounds.bottom, corner.y)};
    }
    return bounds;
}

// Whether any of the quad can leave a mark on an area of this many pixels: not when it lies
// wholly outside, nor when its tint is fully transparent. What shows nothing is neither
// rasterised nor copied.
bool Shows(const QuadMesh::Corners& corners, Color tint, int width, int height) {
    const Bounds bounds = BoundsOf(corners);
    return ToSdlColor(tint).a > 0 && bounds.right > 0 && bounds.left < static_cast<float>(width) &&
           bounds.bottom > 0 && bounds.top < static_cast<float>(height);
}

// An upright quad of one opaque colour over the whole area, which hides all drawn before it.
bool Covers(const DrawItem& item, const ScreenMapping& mapping, int width, int height) {
    if (item.kind != DrawItem::Kind::Image || item.sprite || item.fill.amount < 1 ||
        ToSdlColor(item.color).a < 255) {
        return false;
    }
    const QuadMesh::Corners c = InPixels(item, mapping);
    const bool upright =
        c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y;
    const Bounds bounds = BoundsOf(c);
    return upright && bounds.left <= 0 && bounds.right >= static_cast<float>(width) &&
           bounds.top <= 0 && bounds.bottom >= static_cast<float>(height);
}

// The frame's lists in drawing order, the world's first.
const DrawList& ListAt(const Frame& frame, std::size_t index) {
    return index == 0 ? frame.World() : frame.Canvases()[index - 1];
}

} // namespace

SdlRenderDevice::SdlRenderDevice(SdlWindow& window, const std::filesystem::path& fontFile,
                                 Kind kind)
    : font(fontFile)
    , renderer(OpenRenderer(window, kind))
    , letterbox(window.DesignFit())
    , textures(std::make_unique<TextureCache>(renderer))
    , texts(std::make_unique<TextPainter>(renderer, font))
    , mesh(std::make_unique<QuadMesh>()) {}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer and must go before it.
    texts.reset();
    textures.reset();
    SDL_DestroyRenderer(renderer);
}

void SdlRenderDevice::Present(const Frame& frame) {
    Draw(frame);
    Show();
}

void SdlRenderDevice::PresentPaused(const Frame& frame) {
    const Letterbox::Area area = Draw(frame);
    DrawVeil(area);
    Show();
}

Letterbox::Area SdlRenderDevice::Draw(const Frame& frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Letterbox::Area area = letterbox.Fit(width, height);
    EnterArea(area, width, height);
    const Shown shown = FirstShown(frame, area);
    for (std::size_t list = shown.list; list <= frame.Canvases().size(); ++list) {
        DrawAll(ListAt(frame, list), list == shown.list ? shown.item : 0, area);
    }
    texts->EndFrame();
    return area;
}

// A loading screen covers the battle field while it is made: its sprites, which no one would see,
// are not even rasterised.
SdlRenderDevice::Shown SdlRenderDevice::FirstShown(const Frame& frame,
                                                   const Letterbox::Area& area) {
    for (std::size_t list = frame.Canvases().size() + 1; list-- > 0;) {
        const DrawList& drawn = ListAt(frame, list);
        if (!drawn.HasView()) continue;
        const ScreenMapping mapping(drawn.GetView(), area.width, area.height);
        for (std::size_t item = drawn.Items().size(); item-- > 0;) {
            if (Covers(drawn.Items()[item], mapping, area.width, area.height)) return {list, item};
        }
    }
    return {};
}

// Whatever lies outside the design area is bar. Inside it the cameras draw as on a screen of
// its own: the viewport puts their origin at its corner, and the clip keeps what reaches past
// the area's edge out of the bars. The area starts black, written over rather than blended onto:
// the same pixels, at the cost of a copy instead of a blend of every pixel of the window.
void SdlRenderDevice::EnterArea(const Letterbox::Area& area, int windowWidth, int windowHeight) {
    if (area != Letterbox::Area{0, 0, windowWidth, windowHeight}) {
        const SDL_Color bar = ToSdlColor(kBarColor);
        SDL_SetRenderDrawColor(renderer, bar.r, bar.g, bar.b, bar.a);
        SDL_RenderClear(renderer);
    }
    const SDL_Rect inWindow{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(renderer, &inWindow);
    const SDL_Rect whole{0, 0, area.width, area.height};
    SDL_RenderSetClipRect(renderer, &whole);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &whole);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Dims the picture and puts the two bars of a pause mark in its middle, so a paused window
// says why nothing moves.
void SdlRenderDevice::DrawVeil(const Letterbox::Area& area) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, kVeilAlpha);
    const SDL_Rect whole{0, 0, area.width, area.height};
    SDL_RenderFillRect(renderer, &whole);
    const int barHeight = area.height / 6;
    const int barWidth = barHeight / 3;
    const int top = (area.height - barHeight) / 2;
    const int middle = area.width / 2;
    const SDL_Rect bars[] = {{middle - barWidth - barWidth / 2, top, barWidth, barHeight},
                             {middle + barWidth / 2, top, barWidth, barHeight}};
    SDL_SetRenderDrawColor(renderer, 240, 240, 240, 230);
    SDL_RenderFillRects(renderer, bars, 2);
}

void SdlRenderDevice::Show() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    if (captureNext) {
        captureNext = false;
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        lastCapture = ReadBack(width, height);
    }
    SDL_RenderPresent(renderer);
}

void SdlRenderDevice::DrawAll(const DrawList& list, std::size_t first,
                              const Letterbox::Area& area) {
    if (!list.HasView()) return;
    const ScreenMapping mapping(list.GetView(), area.width, area.height);
    for (std::size_t index = first; index < list.Items().size(); ++index) {
        const DrawItem& item = list.Items()[index];
        switch (item.kind) {
        case DrawItem::Kind::Sprite:
            DrawSprite(item, mapping, area);
            break;
        case DrawItem::Kind::Trail:
            DrawTrail(item, mapping);
            break;
        case DrawItem::Kind::Image:
            DrawImage(item, mapping, area);
            break;
        case DrawItem::Kind::Text:
            texts->Draw(item, mapping);
            break;
        }
    }
}

void SdlRenderDevice::DrawSprite(const DrawItem& item, const ScreenMapping& mapping,
                                 const Letterbox::Area& area) {
    const QuadMesh::Corners corners = InPixels(item, mapping);
    if (!Shows(corners, item.color, area.width, area.height)) return;
    const bool gray = materials.IsGray(item.material);
    const SpriteTexture texture =
        textures->Find(item.sprite, Vector3::Distance(corners[0], corners[3]), gray);
    if (!texture) return;
    mesh->Start(gray ? item.color.Grayscale() : item.color);
    if (item.tiled) {
        const Vector3 repeats(Vector3::Distance(item.corners[0], item.corners[1]) / item.tileSize.x,
                              Vector3::Distance(item.corners[0], item.corners[3]) /
                                  item.tileSize.y);
        mesh->AddTiled(corners, repeats);
    } else {
        mesh->AddQuad(corners);
    }
    mesh->Draw(renderer, texture);
}

void SdlRenderDevice::DrawTrail(const DrawItem& item, const ScreenMapping& mapping) {
    trailPixels.clear();
    for (const Vector3& point : item.points) trailPixels.push_back(mapping.ToPixels(point));
    mesh->Start(item.color);
    mesh->AddBand(trailPixels, item.width * mapping.PixelsPerUnit());
    mesh->Draw(renderer, {});
}

void SdlRenderDevice::DrawImage(const DrawItem& item, const ScreenMapping& mapping,
                                const Letterbox::Area& area) {
    const QuadMesh::Corners corners = InPixels(item, mapping);
    if (!Shows(corners, item.color, area.width, area.height)) return;
    const bool gray = materials.IsGray(item.material);
    SpriteTexture texture;
    if (item.sprite) {
        texture = textures->Find(item.sprite, Vector3::Distance(corners[0], corners[3]), gray);
        if (!texture) return;
    }
    mesh->Start(gray ? item.color.Grayscale() : item.color);
    mesh->AddFilled(corners, item.fill);
    mesh->Draw(renderer, texture);
}

Capture SdlRenderDevice::ReadBack(int width, int height) const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0) {
        throw SdlError(std::string("cannot read the frame back: ") + SDL_GetError());
    }
    return Capture(width, height, std::move(rgba));
}

} // namespace engine
