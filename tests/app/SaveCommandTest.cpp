#include "engine/SqlitePreferenceStore.h"
#include "persistence/Tool_RunTime.h"
#include "support/CodecSettings.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using support::ProgramRun;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// The `tdgame save` commands on a save folder of their own.
class SaveFolder {
public:
    ProgramRun Run(const std::string& arguments) const {
        return ProgramRun::Of(arguments + " --save-dir " + folder.Path().string());
    }
    std::string Out(const std::string& arguments) const {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        return run.out;
    }
    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    support::TempFolder folder;
};

const char* const kGroupLine =
    "TestVer=(no_welfare|ug_mm_0|ug_mm_1|ug_mm_2|ug_mm_as_fg_0|ug_mm_as_fg_1|ug_mm_as_fg_2)\n";

TEST(SaveCommand, AFreshSaveReadsItsDefaultsAndListsOnlyWhatWasWritten) {
    const SaveFolder save;
    EXPECT_EQ(save.Out("save get Level"), "1\n");
    EXPECT_EQ(save.Out("save get Money"), "0\n");
    const std::string list = save.Out("save list");
    EXPECT_THAT(list, MatchesRegex(std::string("Level=1\n") + kGroupLine));
    EXPECT_THAT(list, Not(HasSubstr("Money")));
}

TEST(SaveCommand, TheTestGroupStaysTheSameFromRunToRunAndThroughDeleteAll) {
    const SaveFolder save;
    const std::string group = save.Out("save list");
    EXPECT_THAT(group, MatchesRegex(kGroupLine));
    EXPECT_EQ(save.Out("save list"), group);
    save.Out("save set Money 30");
    save.Out("save delete-all");
    EXPECT_EQ(save.Out("save list"), group);
}

TEST(SaveCommand, SetWritesWhatTheGameReadsAndListShowsItInKeyOrder) {
    const SaveFolder save;
    EXPECT_EQ(save.Out("save set Money 250"), "");
    EXPECT_EQ(save.Out("save set StageSpawnEnemyID 1,3,5"), "");
    EXPECT_EQ(save.Out("save set LanguageManager_language 'English'"), "");
    EXPECT_EQ(save.Out("save get Money"), "250\n");
    EXPECT_THAT(save.Out("save list"),
                MatchesRegex(std::string("LanguageManager_language=English\nMoney=250\n"
                                         "StageSpawnEnemyID=1,3,5\n") +
                             kGroupLine));
}

// The identifier is made when the player agrees, and every later run finds the same one.
TEST(SaveCommand, TheIdentifierComesWithConsentAndSurvivesRestarts) {
    const SaveFolder save;
    ASSERT_EQ(save.Run("sim --frames 1").exitCode, 0);
    EXPECT_EQ(save.Out("save get GUID"), "\n");
    ASSERT_EQ(save.Run("sim --frames 1 --accept-privacy").exitCode, 0);
    const std::string guid = save.Out("save get GUID");
    EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                   "[0-9a-f]{12}\n"));
    ASSERT_EQ(save.Run("sim --frames 1").exitCode, 0);
    EXPECT_EQ(save.Out("save get GUID"), guid);
    EXPECT_EQ(save.Out("save get PrivacyPolicy"), "1\n");
}

TEST(SaveCommand, ADamagedSaveStillBootsAndReadsItsDefaults) {
    const SaveFolder save;
    save.Out("save set Level 12");
    {
        engine::SqlitePreferenceStore store(save.Path() / engine::SqlitePreferenceStore::FileName);
        for (const std::string& key : store.Keys()) store.SetString(key, "overwritten!");
    }
    const ProgramRun get = save.Run("save get Level");
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.out, "1\n");
    EXPECT_THAT(get.err, HasSubstr("the entry Level cannot be read"));
    EXPECT_THAT(save.Out("save list"), HasSubstr("TestVer=no_welfare\n"))
        << "an unreadable group becomes no_welfare";
    EXPECT_EQ(save.Run("sim --frames 60 --accept-privacy").exitCode, 0);
}

TEST(SaveCommand, AnUnknownKeyExitsTwoNamingIt) {
    const SaveFolder save;
    for (const char* arguments : {"save get Coins", "save set Coins 5", "save get money"}) {
        const ProgramRun run = save.Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_THAT(run.err, MatchesRegex("tdgame: no save key is named \"[A-Za-z]+\"[^\n]*\n"))
            << arguments;
    }
    EXPECT_EQ(save.Run("save").exitCode, 2);
    EXPECT_EQ(save.Run("save get").exitCode, 2);
}

} // namespace
