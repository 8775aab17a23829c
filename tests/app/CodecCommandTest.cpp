/*
 * Checks the `codec` command against the game's own Tool_RunTime functions, called here in the
 * test to work out what the program should print. Text reaches the command as an argument or,
 * without one, through standard input. Input that does not decode must exit with 2, give one line
 * of reason and print nothing.
 */
#include "gamesupport/CodecSettings.h"
#include "gamesupport/ProgramRun.h"
#include "persistence/Gzip.h"
#include "persistence/Tool_RunTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using support::ProgramRun;
using td::Tool_RunTime;
using testing::MatchesRegex;

TEST(CodecCommand, EachOperationIsTheGamesOwn) {
    const support::CodecSettings settings;
    const std::string text = "金币 250";
    const std::string encoded = Tool_RunTime::ToFX(text);
    const std::string compressed = Tool_RunTime::Compress(text);
    struct Case {
        std::string arguments;
        std::string out;
    };
    // The quotes keep a text with a space as one argument. In the last case they give an empty
    // text, which counts as given: it encodes to nothing and leaves just the line break that ends
    // the output.
    const Case cases[] = {
        {"codec tofx '" + text + "'", encoded + "\n"},
        {"codec fromfx '" + encoded + "'", text + "\n"},
        {"codec compress '" + text + "'", compressed + "\n"},
        {"codec decompress '" + compressed + "'", text + "\n"},
        {"codec tofx ''", "\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::Of(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
}

// What a shell pipes in ends with a line break that is no part of the text.
TEST(CodecCommand, WithoutATextItReadsStandardInputLessItsLastLineBreak) {
    const support::CodecSettings settings;
    const ProgramRun piped = ProgramRun::Of("codec tofx", "two\nlines\n");
    // Only the final break is dropped; the one between `two` and `lines` is encoded with the rest.
    EXPECT_EQ(piped.out, Tool_RunTime::ToFX("two\nlines") + "\n");
    // A `\r\n` ending goes as a whole; a leftover `\r` would be handed to the decoder as part of
    // the text.
    const ProgramRun back = ProgramRun::Of("codec fromfx", Tool_RunTime::ToFX("Level") + "\r\n");
    EXPECT_EQ(back.out, "Level\n");
}

TEST(CodecCommand, ATextThatDoesNotDecodeExitsTwoSayingWhy) {
    const char* cases[] = {"codec fromfx abc", "codec fromfx YWJj", "codec decompress YWJj",
                           "codec decompress '***'"};
    for (const char* arguments : cases) {
        const ProgramRun run = ProgramRun::Of(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_THAT(run.err, MatchesRegex("tdgame: cannot decode: [^\n]+\n")) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
    // An unknown operation ends with the same code as a text that does not decode.
    EXPECT_EQ(ProgramRun::Of("codec rot13 x").exitCode, 2);
}

// Each character is two bytes once compressed, so this many inflate one chunk past the limit.
TEST(CodecCommand, ACompressedTextTooLargeToBeTheGamesExitsTwoInsteadOfFillingTheMemory) {
    // Built from the limit itself, so it follows when that changes: a limit of 100 bytes would
    // give 51 characters, or 102 bytes.
    const std::string bomb =
        Tool_RunTime::Compress(std::string(td::Gzip::kMaxDecompressedBytes / 2 + 1, 'a'));
    const ProgramRun run = ProgramRun::Of("codec decompress", bomb);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(
        run.err,
        MatchesRegex("tdgame: cannot decode: the gzip stream inflates past [0-9]+ bytes[^\n]*\n"));
    // Not even the part that fits under the limit may be printed.
    EXPECT_EQ(run.out, "");
}

} // namespace
