/*
 * Runs the game's program with one command line at a time and checks what a shell would see: exit
 * code, standard output and standard error. The exit codes form the contract: 0 for a run that
 * finished, 2 for arguments that make no sense, 1 for sensible arguments whose data or save folder
 * cannot be used. A refusal is one line on standard error beginning with the program's name. Tests
 * that need files prepare them in a temporary folder, run the program on it, and may then look at
 * what it left there.
 */
#include "engine/Resources.h"
#include "engine/SqlitePreferenceStore.h"
#include "gamesupport/ProgramRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using support::ProgramRun;
using support::TempFolder;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(CommandLine, VersionPrintsTheVersion) {
    const ProgramRun run = ProgramRun::Of("--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("tdgame ") + TDGAME_VERSION + "\n");
}

TEST(CommandLine, HelpNamesTheSimCommand) {
    const ProgramRun run = ProgramRun::Of("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("sim"));
}

TEST(CommandLine, SimRunsItsFramesAndSumsThemUp) {
    // 600 frames are exactly 10.000 game seconds, 60 frames to the second, however long the run
    // takes by the wall clock, so only wall_ms and the drawn counts are left open. Nothing agrees
    // to the privacy policy here, so consent is still waiting.
    const ProgramRun run = ProgramRun::Of("sim --frames 600 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, MatchesRegex("sim: frames=600 game_seconds=10\\.000 wall_ms=[0-9.]+ "
                                      "consent=waiting drawn=world:[0-9]+,ui:[0-9]+\n"));
}

TEST(CommandLine, SimWithAcceptedPrivacyPassesTheConsentGate) {
    const ProgramRun run = ProgramRun::Of("sim --frames 2 --accept-privacy");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("consent=given"));
}

TEST(CommandLine, BadArgumentsExitTwoWithOneLineSayingWhy) {
    const char* cases[] = {
        "--bogus", "sim", "sim --frames many", "sim --frames -1", "sim --frames 10 --seed x",
    };
    for (const char* arguments : cases) {
        const ProgramRun run = ProgramRun::Of(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // MatchesRegex has to match the whole text, so this allows one non-empty line and nothing
        // after it.
        EXPECT_THAT(run.err, MatchesRegex("tdgame: [^\n]+\n")) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

// A number out of range is refused saying what would be right in words a player reads, never
// with the largest double there is; sim and play take the same frames.
TEST(CommandLine, ANumberOutOfRangeIsRefusedSayingWhatItTakes) {
    struct Case {
        const char* arguments;
        const char* err;
    };
    // The rows cover a number below the range, one above it, a fraction and a word. The message
    // repeats the value as typed, and an option without an upper limit says "from 0 up".
    const Case cases[] = {
        {"sim --stages 1 --level 0", "--level: takes a whole number from 1 to 1000000, not 0"},
        {"sim --frames 0", "--frames: takes a whole number from 1 to 1892160000, not 0"},
        {"play --screenshot s.png --frames 0",
         "--frames: takes a whole number from 1 to 1892160000, not 0"},
        {"sim --stages 100001", "--stages: takes a whole number from 1 to 100000, not 100001"},
        {"plan --expect-hp -5", "--expect-hp: takes a whole number from 0 up, not -5"},
        {"plan --round-interval 1.5", "--round-interval: takes a whole number from 0 up, not 1.5"},
        {"play --level x", "--level: takes a whole number from 1 to 1000000, not x"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::Of(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.err, std::string("tdgame: ") + c.err + " (see tdgame --help)\n")
            << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

TEST(CommandLine, AMissingDataFolderStopsStartUpNamingIt) {
    const ProgramRun run = ProgramRun::Of("sim --frames 1 --data /nonexistent/tdgame-data");
    // The arguments themselves are well formed, so this is a start-up failure with 1, not the 2 of
    // a bad argument.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tdgame: data folder not found: /nonexistent/tdgame-data\n");
}

// A package puts the program in a bin folder and its data in the share folder named after it.
TEST(CommandLine, AnInstalledGameFindsItsDataInItsShareFolder) {
    const TempFolder prefix;
    std::filesystem::create_directories(prefix.Path() / "bin");
    std::filesystem::create_directories(prefix.Path() / "share/tdgame");
    // The program is copied but the data only linked. No --data is passed below, so the program
    // has to find its data folder by itself.
    std::filesystem::copy_file(TDGAME_EXECUTABLE, prefix.Path() / "bin/tdgame");
    std::filesystem::create_directory_symlink(engine::Resources::LocateDataFolder(std::nullopt),
                                              prefix.Path() / "share/tdgame/data");
    const ProgramRun run = ProgramRun::OfCopy(prefix.Path() / "bin/tdgame", "sim --frames 1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(CommandLine, ABrokenSceneFileStopsStartUpNamingFileLineAndColumn) {
    TempFolder data;
    std::filesystem::create_directories(data.Path() / "Scenes");
    std::filesystem::copy_file(engine::Resources::LocateDataFolder(std::nullopt) /
                                   "deployment.json",
                               data.Path() / "deployment.json");
    // The settings name the privacy document, which must be there.
    std::filesystem::copy(engine::Resources::LocateDataFolder(std::nullopt) / "Docs",
                          data.Path() / "Docs");
    {
        // The inner block closes the stream, so the text is on disk before the program starts. On
        // its third line the indent and the object fill columns 1 to 32, the first comma is column
        // 33 and the second, which cannot stand there, is column 34: hence :3:34 below.
        std::ofstream scene(data.Path() / "Scenes" / "Game.json");
        scene << "{\n    \"objects\": [\n        { \"name\": \"GameLoader\" },,\n    ]\n}\n";
    }
    const ProgramRun run = ProgramRun::Of("sim --frames 1 --data " + data.Path().string());
    EXPECT_EQ(run.exitCode, 1);
    // Named in the folder given, where the designer will look for it.
    EXPECT_THAT(run.err, StartsWith("tdgame: " + (data.Path() / "Scenes" / "Game.json").string() +
                                    ":3:34: syntax error"));
    EXPECT_THAT(run.err, MatchesRegex("[^\n]+\n"));
}

// A save folder that is not there, is a file or cannot be written stops every command that
// opens a save, before anything is written: a typo must not look like a lost save.
TEST(CommandLine, ASaveFolderTheGameCannotUseStopsStartUpNamingIt) {
    const TempFolder scratch;
    const std::filesystem::path missing = scratch.Path() / "no-such-save";
    const std::filesystem::path file = scratch.Path() / "a-file";
    std::ofstream(file) << "not a folder";
    const std::filesystem::path readOnly = scratch.Path() / "read-only";
    std::filesystem::create_directory(readOnly);
    // The folder can still be listed and entered but takes no new files. The read permission also
    // lets is_empty look inside at the end of the test.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
    struct Folder {
        std::filesystem::path path;
        const char* why;
        bool planRefuses;
    };
    std::vector<Folder> folders = {{missing, "no such folder", true}, {file, "not a folder", true}};
    // Root writes anywhere; for anyone else the folder is read-only. plan never writes.
    if (geteuid() != 0) folders.push_back({readOnly, "cannot be written", false});
    const std::string commands[] = {"save list",
                                    "save set Money 5",
                                    "sim --frames 1",
                                    "sim --stages 1 --accept-privacy",
                                    "plan",
                                    "play --accept-privacy --frames 1 --screenshot " +
                                        (scratch.Path() / "shot.png").string()};
    // Without root this makes 3 folders times 6 commands, 18 runs, of which 17 are refused and
    // one, plan on the read-only folder, succeeds. As root the third folder is left out and all 12
    // runs are refused.
    for (const Folder& folder : folders) {
        for (const std::string& command : commands) {
            const std::string arguments = command + " --save-dir " + folder.path.string();
            const ProgramRun run = ProgramRun::Of(arguments);
            if (!folder.planRefuses && command == "plan") {
                EXPECT_EQ(run.exitCode, 0) << arguments;
                continue;
            }
            EXPECT_EQ(run.exitCode, 1) << arguments;
            EXPECT_EQ(run.err,
                      "tdgame: --save-dir " + folder.path.string() + ": " + folder.why +
                          (folder.path == missing ? " (make an empty one for a new save)\n" : "\n"))
                << arguments;
        }
    }
    // After every command has been tried nothing may have been created: not the folder, not a save
    // file, not the picture play was asked for.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "shot.png"));
}

TEST(CommandLine, ASaveOnDiskKeepsTheConsentForTheNextRun) {
    TempFolder save;
    const std::string saveDir = " --save-dir " + save.Path().string();
    // Without a successful first run the second proves nothing, hence ASSERT. The second is not
    // told to accept, so its consent=given has to come from the save; a fresh one would say
    // waiting.
    ASSERT_EQ(ProgramRun::Of("sim --frames 1 --accept-privacy" + saveDir).exitCode, 0);
    const ProgramRun later = ProgramRun::Of("sim --frames 1" + saveDir);
    EXPECT_THAT(later.out, HasSubstr("consent=given"));
}

TEST(CommandLine, ACorruptSaveIsSetAsideAndTheGameStillBoots) {
    TempFolder save;
    {
        // Text that is no SQLite database, under the name the store opens. The block closes the
        // stream before the program runs.
        std::ofstream damaged(save.Path() / engine::SqlitePreferenceStore::FileName);
        damaged << "this was a save once, before the disk went bad";
    }
    const ProgramRun run =
        ProgramRun::Of("sim --frames 60 --accept-privacy --save-dir " + save.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("consent=given"));

    // The damaged file must be kept under a new name, exactly once. Only the start of that name is
    // compared, because the test does not fix what follows the last dash.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(save.Path())) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++setAside;
    }
    EXPECT_EQ(setAside, 1);
}

} // namespace
