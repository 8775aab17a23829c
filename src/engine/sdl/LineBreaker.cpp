#include "engine/sdl/LineBreaker.h"

#include "engine/sdl/SdlFont.h"

#include <SDL_ttf.h>

namespace engine {

namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && IsContinuation(text[end])) ++end;
    return end - at;
}

// Chinese characters, kana and the wide punctuation among them all sit from U+2E80 up, and are
// never written with more than one byte below 0xE2 leading them.
bool IsWide(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead >= 0xE3 || (lead == 0xE2 && at + 1 < text.size() &&
                            static_cast<unsigned char>(text[at + 1]) >= 0xBA);
}

std::size_t StartOfPrevious(std::string_view text, std::size_t at) {
    std::size_t start = at - 1;
    while (start > 0 && IsContinuation(text[start])) --start;
    return start;
}

// Where `text` may break at or before `fit` (the space it breaks at starts the rest); 0 when
// nowhere.
std::size_t BreakAt(std::string_view text, std::size_t fit) {
    if (fit == 0) return 0;
    if (text[fit] == ' ' || IsWide(text, fit) || IsWide(text, StartOfPrevious(text, fit))) {
        return fit;
    }
    const std::size_t space = text.rfind(' ', fit - 1);
    return space == std::string_view::npos ? 0 : space;
}

std::string_view WithoutLeadingSpaces(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

} // namespace

LineBreaker::LineBreaker(SdlFont& face, int lineWidth)
    : font(face)
    , width(lineWidth) {}

std::vector<LineBreaker::Line> LineBreaker::Break(const Line& line) {
    if (width <= 0) return {line};
    std::vector<Line> lines(1);
    int used = 0;
    for (const Piece& piece : line) {
        std::string_view rest = piece.text;
        while (!rest.empty()) {
            int extent = 0;
            const std::size_t fit = Fitting(rest, piece.pixelSize, width - used, extent);
            if (fit == rest.size()) {
                lines.back().push_back({std::string(rest), piece.color, piece.pixelSize});
                used += extent;
                break;
            }
            std::size_t cut = BreakAt(rest, fit);
            // A word that does not fit after others goes on the next line whole; alone on a line
            // it has to be cut.
            if (cut == 0 && used == 0) cut = fit > 0 ? fit : CharacterLength(rest, 0);
            if (cut > 0) {
                lines.back().push_back(
                    {std::string(rest.substr(0, cut)), piece.color, piece.pixelSize});
            }
            lines.emplace_back();
            used = 0;
            rest = WithoutLeadingSpaces(rest.substr(cut));
        }
    }
    return lines;
}

std::size_t LineBreaker::Fitting(std::string_view text, int pixelSize, int room, int& extent) {
    int characters = 0;
    const std::string copy(text);
    TTF_MeasureUTF8(font.At(pixelSize), copy.c_str(), std::max(room, 0), &extent, &characters);
    std::size_t bytes = 0;
    for (int i = 0; i < characters && bytes < text.size(); ++i) {
        bytes += CharacterLength(text, bytes);
    }
    return bytes;
}

} // namespace engine
