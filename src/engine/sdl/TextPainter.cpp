/*
 * Draws a text item in two stages: a layout stage splits its runs into measured lines, then a draw
 * stage copies cached textures to the renderer. Draw takes the next slot of a per-frame layout
 * list from LayoutOf, which reuses the slot when its inputs match and otherwise refills it through
 * LinesOf, Measure and RenderedOf. The pieces of a layout point into the map of rendered
 * stretches, so both caches are trimmed together in EndFrame. EndFrame must follow the Draw calls
 * of each frame, because the slot counter and the drawn marks start over there.
 */
#include "engine/sdl/TextPainter.h"

#include "engine/Alignment.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SdlColor.h"
#include "engine/sdl/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds to whole pixels but never below 1: size 24 at 1.5 gives 36, while size 1 at 0.3 rounds to
// 0 and becomes 1.
int PixelSize(int size, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* target, SdlFont& face)
    : renderer(target)
    , font(face) {}

void TextPainter::Draw(const DrawItem& text, const ScreenMapping& mapping) {
    // Texts are laid out upright in their rectangle's bounds.
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const Vector3& corner : text.corners) {
        const Vector3 pixel = mapping.ToPixels(corner);
        left = std::min(left, pixel.x);
        right = std::max(right, pixel.x);
        top = std::min(top, pixel.y);
        bottom = std::max(bottom, pixel.y);
    }
    // The width is rounded to an integer so that sub-pixel movement of the rectangle rarely breaks
    // the lines anew; position and alignment are applied below and need no new layout.
    const Layout& layout =
        LayoutOf(text, mapping.PixelsPerUnit(), static_cast<int>(std::lround(right - left)));
    const Vector3 fractions = AlignmentFractions(text.alignment);
    // Pixels grow downwards, hence the 1 - y: with 60 pixels left over, a fraction of 1 starts at
    // the top and 0.5 starts 30 lower. A text taller than its rectangle makes the rest negative
    // and sticks out.
    float y = top + (bottom - top - layout.height) * (1 - fractions.y);
    for (const Line& line : layout.lines) {
        DrawLine(line, left + (right - left - static_cast<float>(line.width)) * fractions.x, y);
        y += static_cast<float>(line.height);
    }
}

void TextPainter::EndFrame() {
    // Only the layouts this frame drew keep stretches alive, so only they may be used again.
    layouts.resize(drawnTexts);
    drawnTexts = 0;
    // Must come after the resize above: a dropped layout may still point at the entries erased
    // here.
    std::erase_if(rendered, [](const auto& entry) { return !entry.second.drawnThisFrame; });
    for (auto& entry : rendered) entry.second.drawnThisFrame = false;
}

bool TextPainter::Layout::IsOf(const DrawItem& text, float pixels, int lineWidth) const {
    return runs == text.runs && fontSize == text.fontSize && pixelsPerUnit == pixels &&
           width == lineWidth;
}

// Slots are matched by drawing order alone, so a text inserted early shifts the later ones, which
// are then compared with another text's layout. The reference lasts only until the next call,
// since emplace_back may move the list.
const TextPainter::Layout& TextPainter::LayoutOf(const DrawItem& text, float pixelsPerUnit,
                                                 int width) {
    if (drawnTexts == layouts.size()) layouts.emplace_back();
    Layout& layout = layouts[drawnTexts++];
    if (!layout.IsOf(text, pixelsPerUnit, width)) {
        LayOut(layout, text, pixelsPerUnit, width);
        return layout;
    }
    // A reused layout skips RenderedOf, so its stretches are marked here; unmarked, EndFrame would
    // erase them and leave these pointers dangling.
    for (const Line& line : layout.lines) {
        for (const Piece& piece : line.pieces) {
            if (piece.rendered) piece.rendered->drawnThisFrame = true;
        }
    }
    return layout;
}

void TextPainter::LayOut(Layout& layout, const DrawItem& text, float pixelsPerUnit, int width) {
    layout.runs = text.runs;
    layout.fontSize = text.fontSize;
    layout.pixelsPerUnit = pixelsPerUnit;
    layout.width = width;
    layout.lines = LinesOf(text, pixelsPerUnit, width);
    const int lineHeight = TTF_FontLineSkip(font.At(PixelSize(text.fontSize, pixelsPerUnit)));
    layout.height = 0;
    for (Line& line : layout.lines) {
        Measure(line, lineHeight);
        layout.height += static_cast<float>(line.height);
    }
}

std::vector<TextPainter::Line> TextPainter::LinesOf(const DrawItem& text, float pixelsPerUnit,
                                                    int width) {
    // A line may span runs: "ab\ncd" followed by a run "ef" gives "ab" and then "cd" with "ef" as
    // two pieces.
    std::vector<LineBreaker::Line> written(1);
    for (const RichText::Run& run : text.runs) {
        const int pixelSize = PixelSize(run.size, pixelsPerUnit);
        std::size_t start = 0;
        for (std::size_t end = run.text.find('\n'); end != std::string::npos;
             end = run.text.find('\n', start)) {
            written.back().push_back({run.text.substr(start, end - start), run.color, pixelSize});
            written.emplace_back();
            start = end + 1;
        }
        written.back().push_back({run.text.substr(start), run.color, pixelSize});
    }
    LineBreaker breaker(font, width);
    std::vector<Line> lines;
    for (const LineBreaker::Line& line : written) {
        for (LineBreaker::Line& broken : breaker.Break(line)) {
            Line& placed = lines.emplace_back();
            for (LineBreaker::Piece& words : broken) placed.pieces.push_back({std::move(words)});
        }
    }
    return lines;
}

// Adds to the line's zeroed fields, so it may run only once per line.
void TextPainter::Measure(Line& line, int lineHeight) {
    int descent = 0;
    for (Piece& piece : line.pieces) {
        if (piece.words.text.empty()) continue;
        piece.rendered = RenderedOf(piece.words.text, piece.words.pixelSize);
        if (!piece.rendered) continue;
        TTF_Font* face = font.At(piece.words.pixelSize);
        line.width += piece.rendered->width;
        line.ascent = std::max(line.ascent, TTF_FontAscent(face));
        // With ascents 30 and 20 and heights 38 and 26, the descents are 8 and 6, and the line
        // needs 30 + 8 = 38 pixels.
        descent = std::max(descent, piece.rendered->height - TTF_FontAscent(face));
    }
    line.height = std::max(lineHeight, line.ascent + descent);
}

TextPainter::Rendered* TextPainter::RenderedOf(const std::string& text, int pixelSize) {
    const auto key = std::make_pair(text, pixelSize);
    if (const auto found = rendered.find(key); found != rendered.end()) {
        found->second.drawnThisFrame = true;
        return found->second.texture ? &found->second : nullptr;
    }
    // Drawn white, so that one texture serves every colour and alpha of the same words.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font.At(pixelSize), text.c_str(), SDL_Color{255, 255, 255, 255});
    Rendered entry{TexturePtr(nullptr, SDL_DestroyTexture)};
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
    }
    // A failed render is kept too, without a texture, so asking again this frame does not repeat
    // it. Map nodes stay put as others are added, which keeps the returned pointer valid.
    Rendered& kept = rendered.emplace(key, std::move(entry)).first->second;
    return kept.texture ? &kept : nullptr;
}

void TextPainter::DrawLine(const Line& line, float left, float top) {
    float x = left;
    for (const Piece& piece : line.pieces) {
        if (!piece.rendered) continue;
        SDL_Texture* texture = piece.rendered->texture.get();
        const SDL_Color color = ToSdlColor(piece.words.color);
        // Colour and alpha are state of the shared texture, so they are set before each copy.
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const float baseline = top + static_cast<float>(line.ascent);
        const SDL_FRect place{
            x, baseline - static_cast<float>(TTF_FontAscent(font.At(piece.words.pixelSize))),
            static_cast<float>(piece.rendered->width), static_cast<float>(piece.rendered->height)};
        SDL_RenderCopyF(renderer, texture, nullptr, &place);
        x += static_cast<float>(piece.rendered->width);
    }
}

} // namespace engine
