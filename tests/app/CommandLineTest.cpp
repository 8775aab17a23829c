#include "engine/Resources.h"
#include "engine/SqlitePreferenceStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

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
        EXPECT_THAT(run.err, MatchesRegex("tdgame: [^\n]+\n")) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

TEST(CommandLine, AMissingDataFolderStopsStartUpNamingIt) {
    const ProgramRun run = ProgramRun::Of("sim --frames 1 --data /nonexistent/tdgame-data");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tdgame: data folder not found: /nonexistent/tdgame-data\n");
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
        std::ofstream scene(data.Path() / "Scenes" / "Game.json");
        scene << "{\n    \"objects\": [\n        { \"name\": \"GameLoader\" },,\n    ]\n}\n";
    }
    const ProgramRun run = ProgramRun::Of("sim --frames 1 --data " + data.Path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, StartsWith("tdgame: data/Scenes/Game.json:3:34: syntax error"));
    EXPECT_THAT(run.err, MatchesRegex("[^\n]+\n"));
}

TEST(CommandLine, ASaveOnDiskKeepsTheConsentForTheNextRun) {
    TempFolder save;
    const std::string saveDir = " --save-dir " + save.Path().string();
    ASSERT_EQ(ProgramRun::Of("sim --frames 1 --accept-privacy" + saveDir).exitCode, 0);
    const ProgramRun later = ProgramRun::Of("sim --frames 1" + saveDir);
    EXPECT_THAT(later.out, HasSubstr("consent=given"));
}

TEST(CommandLine, ACorruptSaveIsSetAsideAndTheGameStillBoots) {
    TempFolder save;
    {
        std::ofstream damaged(save.Path() / engine::SqlitePreferenceStore::FileName);
        damaged << "this was a save once, before the disk went bad";
    }
    const ProgramRun run =
        ProgramRun::Of("sim --frames 60 --accept-privacy --save-dir " + save.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("consent=given"));

    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(save.Path())) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++setAside;
    }
    EXPECT_EQ(setAside, 1);
}

} // namespace
