#include "gamesupport/ProgramRun.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using support::ProgramRun;
using support::ScopedVariable;
using support::TempFolder;
using testing::HasSubstr;
using testing::MatchesRegex;

unsigned BigEndian32(const std::string& bytes, std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

TEST(PlayCommand, AScreenshotIsAPngOfTheWindowAtTheDesignSize) {
    TempFolder folder;
    const std::string file = (folder.Path() / "shot.png").string();
    const ProgramRun run = ProgramRun::Of("play --screenshot " + file + " --frames 30");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "play: frames=30 screenshot=" + file + "\n");

    std::ifstream png(file, std::ios::binary);
    std::string head(24, '\0');
    png.read(head.data(), 24);
    ASSERT_EQ(png.gcount(), 24);
    EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(head.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian32(head, 16), 1334u);
    EXPECT_EQ(BigEndian32(head, 20), 750u);
}

// Until a login service answers, consent is enough: the resolution window adapts the screen and
// goes, and the field shows instead of its black backdrop.
TEST(PlayCommand, AfterConsentTheScreenshotShowsTheField) {
    TempFolder folder;
    const std::string file = (folder.Path() / "shot.png").string();
    const ProgramRun run =
        ProgramRun::Of("play --accept-privacy --screenshot " + file + " --frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    // The middle of the window is grass.
    const auto* middle = static_cast<const Uint8*>(pixels->pixels) + pixels->pitch * 375 + 4 * 667;
    EXPECT_GT(middle[1], middle[0] + 40) << "green above red";
    EXPECT_GT(middle[1], middle[2] + 40) << "green above blue";
    SDL_FreeSurface(pixels);
}

std::string FileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stage paused with its key stands still: a picture taken 150 frames later is the same picture,
// and one without the pause is not.
TEST(PlayCommand, APausedStageLooksTheSameFramesLater) {
    TempFolder folder;
    const std::string stage = "play --accept-privacy --seed 1 --level 5 --bot aim --screenshot ";
    std::vector<std::string> shots;
    for (const char* frames : {"250 --press P@240", "400 --press P@240", "400"}) {
        const std::string file =
            (folder.Path() / ("shot" + std::to_string(shots.size()) + ".png")).string();
        const ProgramRun run = ProgramRun::Of(stage + file + " --frames " + frames);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        shots.push_back(FileText(file));
    }
    // Compared whole, not printed: a picture's bytes say nothing to a reader.
    EXPECT_TRUE(shots[1] == shots[0]) << "the paused stage moved";
    EXPECT_FALSE(shots[2] == shots[0]) << "the stage stood still without a pause";
}

// SDL falls back to a screen in memory where there is no display; the player would see nothing,
// so the game says so and plays a few stages headless, started with a command or without one.
TEST(PlayCommand, WithoutADisplayItSaysSoAndPlaysStagesHeadless) {
    const ScopedVariable noDisplay("SDL_VIDEODRIVER", "offscreen");
    struct Case {
        const char* arguments;
        const char* after;
        int exitCode;
    };
    const std::string stage = "level=[0-9]+ result=(win|lose) [^\n]*\n";
    const std::string summary = "play: stages=[0-9]+ [^\n]*\n";
    const Case cases[] = {
        // Stopped before the stages it promised: not played.
        {"", "play: stopped: the privacy policy is not agreed to[^\n]*\n", 3},
        {"play --accept-privacy --level 5 --seed 3", "(level=[5-7] result=[^\n]*\n){3}", 0},
        // A new player starts with the crossbow's lesson; a lesson is won by the finger's bot.
        {"play --accept-privacy --seed 1",
         "level=1 result=win[^\n]*\n(level=[2-4] result=[^\n]*\n){2}", 0},
        {"play --accept-privacy --level 4",
         "level=4 result=win[^\n]*\n(level=[5-7] result=[^\n]*\n){2}", 0},
    };
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::Of(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.err;
        EXPECT_THAT(run.out, MatchesRegex(std::string("play: no display[^\n]*; playing 3 stages "
                                                      "headless with the aiming bot instead\n") +
                                          c.after + summary))
            << c.arguments;
    }
}

// SDL's drivers report each failed probe through their libraries on the terminal: Wayland
// without a session, ALSA without the sound device. The player sees only the game's own lines,
// one of them saying what is missing.
TEST(PlayCommand, WhatIsMissingIsToldInOneLineOfOurOwn) {
    TempFolder folder;
    struct Case {
        const char* variable;
        const char* value;
        std::string arguments;
        const char* line;
    };
    const Case cases[] = {
        {"SDL_VIDEODRIVER", "wayland", "play --accept-privacy --level 2",
         "play: no display \\([^\n]+\\); playing 3 stages headless[^\n]*\n"},
        {"AUDIODEV", "no-such-sound-device",
         "play --screenshot " + (folder.Path() / "shot.png").string() + " --frames 1",
         "\\[Warning\\] no sound device \\([^\n]+\\); playing without sound\n"},
    };
    // No session for Wayland to find; ALSA asked for a sound device that is not there.
    const ScopedVariable noSession("XDG_RUNTIME_DIR", "");
    const ScopedVariable alsa("SDL_AUDIODRIVER", "alsa");
    for (const Case& c : cases) {
        const ScopedVariable missing(c.variable, c.value);
        const ProgramRun run = ProgramRun::Of(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments << ": " << run.err;
        EXPECT_THAT(run.out + run.err, testing::ContainsRegex(c.line)) << c.arguments;
        EXPECT_THAT(run.err, MatchesRegex("(\\[(Log|Warning)\\] [^\n]*\n)*")) << c.arguments;
    }
}

TEST(PlayCommand, BadArgumentsExitTwoWithOneLineSayingWhy) {
    const char* cases[] = {
        "play --screenshot shot.png",
        "play --frames 30",
        "play --screenshot s.png --frames 0",
        "play --level 0",
        "play --level 2 --save-dir /tmp",
        "play --bot aim",
        "play --screenshot s.png --frames 9 --bot people",
        "play --screenshot s.png --frames 9 --skill Meteor",
        "play --skill Fire",
        "play --press P@10",
        "play --screenshot s.png --frames 9 --press Q@3",
        "play --screenshot s.png --frames 9 --press P@0",
        "play --screenshot s.png --frames 9 --press P",
    };
    for (const char* arguments : cases) {
        const ProgramRun run = ProgramRun::Of(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_THAT(run.err, MatchesRegex("tdgame: [^\n]+\n")) << arguments;
    }
}

TEST(PlayCommand, AMissingFontStopsStartUpNamingThePackage) {
    TempFolder folder;
    const std::filesystem::path noFonts = folder.Path() / "fonts.conf";
    std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const ScopedVariable fontconfig("FONTCONFIG_FILE", noFonts.string());
    const ProgramRun run = ProgramRun::Of("play --screenshot " +
                                          (folder.Path() / "shot.png").string() + " --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("tdgame: the WenQuanYi Micro Hei font is not installed; install "
                                   "the package fonts-wqy-microhei"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
}

} // namespace
