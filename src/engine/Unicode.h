#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Every text in the game is UTF-8, but several rules of the game count, cut or store texts in
// 16-bit units, where a character outside the basic plane (an emoji, a rare CJK character)
// takes two. These conversions sit between the two forms.
//
// None of them throws or refuses: texts arrive from the store, from data files and from
// plug-ins, and a damaged one must still show up as something. Damage becomes U+FFFD, the
// replacement character: in UTF-8 each byte that cannot start a character, and each
// sequence cut short or leaving the allowed ranges (overlong forms, encoded surrogates,
// beyond U+10FFFF), gives one U+FFFD for the bytes read up to the point where it went wrong;
// in 16-bit text each unpaired surrogate and a last odd byte give one each. A reader that
// must reject damaged text rather than show it asks IsValidUtf8 first.
class Unicode final {
public:
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

    // How many 16-bit units the text takes: what the game's length limits count.
    static std::size_t Utf16Length(std::string_view utf8);

    // The first `units` 16-bit units of the text, as UTF-8. When the cut falls between the two
    // halves of a surrogate pair, the 16-bit form would keep a lone high half, which UTF-8
    // cannot hold; the half is dropped, so the result is one unit shorter than asked.
    static std::string CutToUnits(std::string_view utf8, std::size_t units);

    // The text as UTF-16 little-endian bytes, without a byte order mark, and back.
    static std::string ToUtf16LeBytes(std::string_view utf8);
    static std::string FromUtf16LeBytes(std::string_view bytes);

    // Whether the text is well-formed UTF-8, so that converting it would replace nothing.
    static bool IsValidUtf8(std::string_view text);
};

} // namespace engine
