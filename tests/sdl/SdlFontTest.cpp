#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlError.h"

#include "gamesupport/OffscreenScreen.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <SDL2/SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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

// fontconfig's nearest match would be any font at all; the one found must be the family asked for.
TEST(SdlFont, FontconfigFindsTheChineseFamily) {
    support::OffscreenScreen screen;
    EXPECT_STREQ(TTF_FontFaceFamilyName(screen.Device().Font().At(16)), engine::SdlFont::kFamily);
}

// Whatever stops fontconfig from finding the font is named as the package that brings it.
TEST(SdlFont, WhatKeepsTheFontFromBeingFoundIsNamed) {
    struct Case {
        std::optional<std::string> configuration;
        const char* named;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n",
         "the WenQuanYi Micro Hei font is not installed; install the package fonts-wqy-microhei"},
        {std::nullopt, "fontconfig has no configuration (fonts.conf) to find the WenQuanYi Micro "
                       "Hei font with; install the package fontconfig-config"},
    };
    for (const Case& c : cases) {
        support::TempFolder folder;
        const std::filesystem::path file = folder.Path() / "fonts.conf";
        if (c.configuration) std::ofstream(file) << *c.configuration;
        const support::ScopedVariable fontconfig("FONTCONFIG_FILE", file.string());
        try {
            engine::SdlFont::Locate(std::nullopt);
            ADD_FAILURE() << "no error: " << c.named;
        } catch (const engine::SdlError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.named));
        }
    }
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
