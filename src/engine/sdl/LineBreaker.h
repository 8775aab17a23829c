#pragma once

#include "engine/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SdlFont;

// Where a line of text too wide for its rectangle goes on to the next: at a space, or between
// any two Chinese characters, which need none; inside a word only when the word alone is wider
// than the line. The spaces a line is broken at are not carried to the start of the next.
class LineBreaker final {
public:
    // One run's share of a line: its text in one colour at one size in pixels.
    struct Piece {
        std::string text;
        Color color;
        int pixelSize = 0;
    };
    using Line = std::vector<Piece>;

    // A width of 0 or less breaks nothing.
    LineBreaker(SdlFont& face, int lineWidth);

    std::vector<Line> Break(const Line& line);

private:
    // How many bytes of `text` fit in `room` pixels, whole characters only.
    std::size_t Fitting(std::string_view text, int pixelSize, int room, int& extent);

    SdlFont& font;
    int width;
};

} // namespace engine
