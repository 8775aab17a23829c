/*
 * Checks reading colours from hex texts and writing them back.
 */
#include "engine/Color.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

TEST(Color, HexTextsAreReadAsRichTextAndDataFilesWriteThem) {
    EXPECT_EQ(Color::ParseHex("#229944"), (Color{0x22 / 255.0f, 0x99 / 255.0f, 0x44 / 255.0f, 1}));
    EXPECT_EQ(Color::ParseHex("#FF000080"), (Color{1, 0, 0, 0x80 / 255.0f}));
    EXPECT_EQ(Color::ParseHex("#00a93e")->ToHex(), "#00A93EFF");
    // "#+12345" has the right length, but its sign must be refused, though common number parsers
    // accept one.
    for (const char* bad : {"229944", "#2299", "#22994G", "#2299445", "", "#+12345"}) {
        EXPECT_EQ(Color::ParseHex(bad), std::nullopt) << bad;
    }
}

} // namespace
