/*
 * Turns marked-up text into styled runs in three passes: Split cuts it into plain stretches and
 * tags, PairTags marks the tags that have a partner, and Parse walks the pieces with a stack of
 * styles. Pairing must come before the walk, which pushes and pops on paired tags alone and shows
 * the rest as text. Pieces are views into the caller's text; the runs hold copies.
 */
#include "engine/RichText.h"

#include "engine/NumberText.h"

#include <optional>

namespace engine {

namespace {

// One piece of marked-up text: plain characters, or a tag that opens or closes a style.
struct Piece {
    enum class Kind { Characters, Open, Close };

    Kind kind;
    // As written, tag brackets included.
    std::string_view written;
    // "color" or "size" for a tag.
    std::string_view tag;
    // At most one of the two is set, on an opening tag; a closing tag leaves both empty.
    std::optional<Color> color;
    std::optional<int> size;
    // A tag with its partner: the only tags that do anything.
    bool paired = false;
};

std::optional<Piece> OpeningTag(std::string_view written, std::string_view inside) {
    const auto equals = inside.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = inside.substr(0, equals);
    const std::string_view value = inside.substr(equals + 1);
    Piece piece{Piece::Kind::Open, written, name};
    if (name == "color") piece.color = Color::ParseHex(value);
    if (name == "size") piece.size = NumberText::ParseInt(value);
    // The value must parse too, and a size must be above zero: "size=0" gives no tag and stays
    // visible as characters.
    const bool understood = piece.color || (piece.size && *piece.size > 0);
    return understood ? std::optional<Piece>(piece) : std::nullopt;
}

// The tag at the start of `text`, when it starts with one the parser knows.
std::optional<Piece> TagAtStart(std::string_view text) {
    // Expects '<' at the front, so `end` is at least 1 and `end - 1` cannot wrap.
    const auto end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view written = text.substr(0, end + 1);
    const std::string_view inside = text.substr(1, end - 1);
    if (inside == "/color" || inside == "/size") {
        return Piece{Piece::Kind::Close, written, inside.substr(1)};
    }
    return OpeningTag(written, inside);
}

std::vector<Piece> Split(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t charactersFrom = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::optional<Piece> tag = TagAtStart(text.substr(at));
        if (!tag) {
            // Steps over this '<' alone, since a real tag may begin before the next '>':
            // "a<b<size=25>" gives "a<b", then the tag.
            ++at;
            continue;
        }
        if (at > charactersFrom) {
            pieces.push_back(
                {Piece::Kind::Characters, text.substr(charactersFrom, at - charactersFrom)});
        }
        pieces.push_back(*tag);
        at += tag->written.size();
        charactersFrom = at;
    }
    if (charactersFrom < text.size()) {
        pieces.push_back({Piece::Kind::Characters, text.substr(charactersFrom)});
    }
    return pieces;
}

// Keeps pointers into `pieces`, which must not grow meanwhile. In
// "<color=#229944><size=25>x</color>" the open size tag is innermost, so the closing tag matches
// nothing and all three tags stay text.
void PairTags(std::vector<Piece>& pieces) {
    std::vector<Piece*> open;
    for (Piece& piece : pieces) {
        if (piece.kind == Piece::Kind::Open) open.push_back(&piece);
        if (piece.kind != Piece::Kind::Close || open.empty() || open.back()->tag != piece.tag) {
            continue;
        }
        open.back()->paired = true;
        piece.paired = true;
        open.pop_back();
    }
}

void Append(std::vector<RichText::Run>& runs, std::string_view text, const RichText::Run& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == style.color && runs.back().size == style.size) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), style.color, style.size});
}

} // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color color, int size) {
    std::vector<Piece> pieces = Split(text);
    PairTags(pieces);
    // The styles in force, innermost last; runs carry no text here.
    std::vector<Run> styles{{"", color, size}};
    std::vector<Run> runs;
    for (const Piece& piece : pieces) {
        if (!piece.paired) {
            Append(runs, piece.written, styles.back());
        } else if (piece.kind == Piece::Kind::Close) {
            // Pairs nest properly, so this removes what the partner pushed and the base style
            // stays.
            styles.pop_back();
        } else {
            Run inner = styles.back();
            // Multiplies by the text's own alpha, not the enclosing style's, so nested colours
            // don't fade twice.
            if (piece.color) inner.color = piece.color->WithAlpha(piece.color->a * color.a);
            if (piece.size) inner.size = *piece.size;
            styles.push_back(inner);
        }
    }
    return runs;
}

} // namespace engine
