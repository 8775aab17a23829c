#pragma once

#include "engine/Color.h"
#include "engine/DrawItem.h"
#include "engine/sdl/LineBreaker.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScreenMapping;
class SdlFont;

// Draws texts: each run of a line in its own colour and size, on one baseline, the lines
// placed in the text's rectangle by its alignment, one line height (the text's own size) apart;
// a line wider than the rectangle goes on to the next.
// A stretch of text is rendered once and kept while frames go on drawing it, and a text drawn as
// the frame before drew it in the same place in the frame keeps its lines, so a still interface
// costs no font work and no allocation; stretches no frame drew are let go at the end of the
// frame.
class TextPainter final {
public:
    TextPainter(SDL_Renderer* target, SdlFont& face);

    void Draw(const DrawItem& text, const ScreenMapping& mapping);
    void EndFrame();

private:
    using TexturePtr = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct Rendered {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool drawnThisFrame = true;
    };

    struct Piece {
        LineBreaker::Piece words;
        Rendered* rendered = nullptr;
    };

    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };

    // A text's lines, measured, and what they were laid out from.
    struct Layout {
        std::vector<RichText::Run> runs;
        int fontSize = 0;
        float pixelsPerUnit = 0;
        int width = 0;
        std::vector<Line> lines;
        float height = 0;

        bool IsOf(const DrawItem& text, float pixels, int lineWidth) const;
    };

    // The layout of the frame's next text: the one from the frame before when nothing it depends
    // on changed.
    const Layout& LayoutOf(const DrawItem& text, float pixelsPerUnit, int width);
    void LayOut(Layout& layout, const DrawItem& text, float pixelsPerUnit, int width);
    // The text's lines as written, then broken to `width` pixels.
    std::vector<Line> LinesOf(const DrawItem& text, float pixelsPerUnit, int width);
    void Measure(Line& line, int lineHeight);
    Rendered* RenderedOf(const std::string& text, int pixelSize);
    void DrawLine(const Line& line, float left, float top);

    SDL_Renderer* renderer;
    SdlFont& font;
    std::map<std::pair<std::string, int>, Rendered> rendered;
    // The texts of the frame so far, in the order it drew them, then those of the frame before.
    std::vector<Layout> layouts;
    std::size_t drawnTexts = 0;
};

} // namespace engine
