#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlError.h"

#include "support/OffscreenScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The game's texts come in three languages; the one font must have every character of each.
TEST(SdlFont, HasEveryGlyphOfAllThreeLanguages) {
    support::OffscreenScreen screen;
    const char* lines[] = {
        "简体中文：守住城墙！弓箭升级，技能冷却，金币不足。",
        "繁體中文：守住城牆！弓箭升級，技能冷卻，金幣不足。",
        "English: Hold the wall! Upgrade the crossbow, 100% (Lv.3) - OK?",
    };
    for (const char* line : lines) {
        EXPECT_EQ(screen.Device().Font().MissingGlyphs(line), std::vector<char32_t>{}) << line;
    }
}

TEST(SdlFont, ReportsTheCharactersItLacks) {
    support::OffscreenScreen screen;
    // A private-use character no font ships a glyph for, between two it has.
    EXPECT_EQ(screen.Device().Font().MissingGlyphs("a\xEE\x80\x80"
                                                   "b"),
              std::vector<char32_t>{0xE000});
}

TEST(SdlFont, AFontSettingThatIsNoFileStopsStartUpNamingIt) {
    try {
        engine::SdlFont::Locate(std::filesystem::path("/nonexistent/font.ttf"));
        FAIL() << "no error";
    } catch (const engine::SdlError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/font.ttf"), std::string::npos);
    }
}

} // namespace
