#include "engine/Sprite.h"

#include "support/Printers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::Sprite;
using engine::Vector3;

// The first 24 bytes of a PNG: signature, then the IHDR chunk with width 300 and height 40.
const std::string kPngHead("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x28", 24);

TEST(Sprite, ItsPixelSizeIsReadFromTheImage) {
    struct Case {
        const char* file;
        std::string content;
        Vector3 size;
    };
    const Case cases[] = {
        {"bar.png", kPngHead + std::string(20, '\0'), {300, 40}},
        {"icon.svg",
         R"(<?xml version="1.0"?><svg xmlns="x" width="120" height="80px"></svg>)",
         {120, 80}},
        {"boxed.svg", R"(<svg viewBox="0 0 64 32" xmlns="x"><rect/></svg>)", {64, 32}},
        // A size relative to the page is none of the sprite's own; its view box still is.
        {"relative.svg", R"(<svg width='100%' height='100%' viewBox='0,0,48,24'></svg>)", {48, 24}},
        // A stroke-width is no width.
        {"stroked.svg", R"(<svg stroke-width="3" viewBox="0 0 10 20"></svg>)", {10, 20}},
        {"cut.png", "\x89PNG", {0, 0}},
        {"plain.svg", "<svg></svg>", {0, 0}},
    };
    const support::TempFolder folder;
    for (const Case& c : cases) {
        const std::filesystem::path path = folder.Path() / c.file;
        std::ofstream(path, std::ios::binary) << c.content;
        EXPECT_EQ(Sprite("s", path).PixelSize(), c.size) << c.file;
    }
}

} // namespace
