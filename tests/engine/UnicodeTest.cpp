#include "engine/Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using engine::Unicode;

// U+FFFD as UTF-8: what every damaged piece of text turns into.
constexpr std::string_view kReplaced = "\xEF\xBF\xBD";

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The units are spelled out by number where the surrogate arithmetic matters, so the expected
// side does not come from the same conversion the compiler uses for u"" literals.
struct WellFormedCase {
    std::string utf8;
    std::u16string utf16;
};

const WellFormedCase kWellFormed[] = {
    {"", u""},
    {"Wave 3", u"Wave 3"},
    {"\xC3\xA9t\xC3\xA9", {0x00E9, u't', 0x00E9}},        // two-byte characters
    {"简体中文", {0x7B80, 0x4F53, 0x4E2D, 0x6587}},       // three bytes, one unit each
    {"繁體中文", {0x7E41, 0x9AD4, 0x4E2D, 0x6587}},       //
    {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},               // U+1F600, a surrogate pair
    {"Lv.3 勇者😀!", u"Lv.3 勇者😀!"},                      // mixed scripts and an emoji
    {"\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},       // either side of the surrogates
    {"\xEF\xBF\xBD", {0xFFFD}},                           // a real replacement character
    {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},               // U+10FFFF, the last code point
    {"\xF0\x90\x80\x80", {0xD800, 0xDC00}},               // U+10000, the first pair
    {std::string("a\0b", 3), std::u16string(u"a\0b", 3)}, // a NUL is a character like any
};

TEST(Unicode, WellFormedTextConvertsBothWaysAndCountsItsUnits) {
    for (const WellFormedCase& c : kWellFormed) {
        EXPECT_EQ(Unicode::ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Unicode::ToUtf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(Unicode::Utf16Length(c.utf8), c.utf16.size()) << c.utf8;
        EXPECT_TRUE(Unicode::IsValidUtf8(c.utf8)) << c.utf8;
    }
}

// Each byte that cannot begin a character, and each sequence that breaks off, is one U+FFFD;
// the byte that broke a sequence is read again as the start of the next character.
TEST(Unicode, DamagedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string damaged;
        std::string shown;
    };
    const std::string r(kReplaced);
    const Case cases[] = {
        {"\x80", r}, // a stray continuation byte
        {"a\xBF"
         "b",
         "a" + r + "b"},                     //
        {"\x80\x80", r + r},                 // each stray byte on its own
        {"\xC0\x80", r + r},                 // overlong NUL
        {"\xC1\xBF", r + r},                 // overlong two-byte form
        {"\xE0\x80\xAF", r + r + r},         // overlong three-byte '/'
        {"\xF0\x80\x80\xAF", r + r + r + r}, // overlong four-byte '/'
        {"\xED\xA0\x80", r + r + r},         // an encoded high surrogate
        {"\xED\xBF\xBF", r + r + r},         // an encoded low surrogate
        {"\xF4\x90\x80\x80", r + r + r + r}, // beyond U+10FFFF
        {"\xF5\x80\x80\x80", r + r + r + r}, // a lead byte nothing may follow
        {"\xFE\xFF", r + r},                 // bytes UTF-8 never uses
        {"\xE4\xB8", r},                     // cut short at the end: one for the start
        {"\xE4\xB8"
         "A",
         r + "A"}, // cut short by a plain letter
        {"\xF0\x9F\x98"
         "x",
         r + "x"},                          // an emoji missing its last byte
        {"中\xE4", "中" + r},               // a lead byte at the very end
        {"\xC3\xC3\xA9", r + "\xC3\xA9"},   // a lead interrupted by another character
        {"\xE4\xB8\xE4\xB8\xAD", r + "中"}, // the breaking byte starts the next one
    };
    for (const Case& c : cases) {
        const std::u16string units = Unicode::ToUtf16(c.damaged);
        EXPECT_EQ(Unicode::ToUtf8(units), c.shown) << testing::PrintToString(c.damaged);
        EXPECT_EQ(Unicode::Utf16Length(c.damaged), units.size())
            << testing::PrintToString(c.damaged);
        EXPECT_EQ(Unicode::CutToUnits(c.damaged, 1000), c.shown)
            << testing::PrintToString(c.damaged);
        EXPECT_FALSE(Unicode::IsValidUtf8(c.damaged)) << testing::PrintToString(c.damaged);
    }
}

// Whatever comes in, the result is well-formed and reads back to itself.
TEST(Unicode, ConvertedDamagedTextIsWellFormed) {
    const std::string damaged = "ok\xC0\xAF\xED\xA0\x80\xF0\x9F\x98中\x80";
    const std::string shown = Unicode::ToUtf8(Unicode::ToUtf16(damaged));
    EXPECT_TRUE(Unicode::IsValidUtf8(shown));
    EXPECT_EQ(Unicode::ToUtf8(Unicode::ToUtf16(shown)), shown);
}

TEST(Unicode, CutToUnitsKeepsWholeCharactersUpToTheCount) {
    struct Case {
        std::string text;
        std::size_t units;
        std::string cut;
    };
    const Case cases[] = {
        {"简体中文", 2, "简体"},
        {"简体中文", 0, ""},
        {"简体中文", 4, "简体中文"},
        {"简体中文", 50, "简体中文"},
        {"a😀b", 1, "a"},
        {"a😀b", 2, "a"}, // between the halves of the pair: the high half is dropped
        {"a😀b", 3, "a😀"},
        {"a😀b", 4, "a😀b"},
        {"😀😀", 3, "😀"},
        {"繁體😀中文", 3, "繁體"},
        {"Lv.3 勇者", 6, "Lv.3 勇"},
        {"", 5, ""},
        {"\xFF"
         "ab",
         2, std::string(kReplaced) + "a"}, // a damaged byte is one unit
        {Repeat("a", 999) + "😀", 1000, Repeat("a", 999)},
        {Repeat("中", 1200), 1000, Repeat("中", 1000)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unicode::CutToUnits(c.text, c.units), c.cut) << c.text << " at " << c.units;
    }
}

TEST(Unicode, Utf16LittleEndianBytesHaveTheLowByteFirstAndNoByteOrderMark) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"A", std::string("A\0", 2)},
        {"中文", "\x2D\x4E\x87\x65"},
        {"😀", std::string("\x3D\xD8\x00\xDE", 4)},
        {"\xC3\xA9!", std::string("\xE9\x00!\x00", 4)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unicode::ToUtf16LeBytes(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Unicode::FromUtf16LeBytes(c.bytes), c.utf8) << c.utf8;
    }
    for (const WellFormedCase& c : kWellFormed) {
        EXPECT_EQ(Unicode::FromUtf16LeBytes(Unicode::ToUtf16LeBytes(c.utf8)), c.utf8) << c.utf8;
    }
}

// A surrogate without its partner, in either order, and a last odd byte are one U+FFFD each;
// whatever follows a lone high half is still read.
TEST(Unicode, UnpairedSurrogatesAndAnOddByteBecomeReplacementCharacters) {
    const std::string r(kReplaced);
    struct UnitCase {
        std::u16string units;
        std::string shown;
    };
    const UnitCase unitCases[] = {
        {{0xD83D}, r},
        {{0xDE00}, r},
        {{0xD83D, u'A'}, r + "A"},
        {{0xDE00, 0xD83D}, r + r},
        {{0xD83D, 0xD83D, 0xDE00}, r + "😀"},
        {{u'x', 0xDFFF, u'y'}, "x" + r + "y"},
    };
    for (const UnitCase& c : unitCases) {
        EXPECT_EQ(Unicode::ToUtf8(c.units), c.shown) << c.shown;
    }

    struct ByteCase {
        std::string bytes;
        std::string shown;
    };
    const ByteCase byteCases[] = {
        {"A", r},
        {std::string("A\0B", 3), "A" + r},
        {"\x3D\xD8", r},
        {std::string("\x3D\xD8"
                     "A\0",
                     4),
         r + "A"},
        {std::string("\x00\xDE\x3D\xD8", 4), r + r},
        {"\x3D\xD8\x41", r + r},
    };
    for (const ByteCase& c : byteCases) {
        EXPECT_EQ(Unicode::FromUtf16LeBytes(c.bytes), c.shown) << testing::PrintToString(c.bytes);
    }
}

} // namespace
