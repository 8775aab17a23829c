/*
 * Runs the program's save, sim and plan commands on temporary save folders and checks the exit
 * code, the printed text and what is stored afterwards. Every command is a new run of the program,
 * so one run learns of an earlier one only through the folder that SaveFolder adds to its
 * arguments. Most tests write with one command and read back with another, usually `save list`,
 * which prints the stored entries as key=value lines.
 */
#include "engine/SqlitePreferenceStore.h"
#include "gamesupport/CodecSettings.h"
#include "gamesupport/ProgramRun.h"
#include "persistence/Tool_RunTime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using support::ProgramRun;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// The `tdgame save` commands on a save folder of their own.
class SaveFolder {
public:
    ProgramRun Run(const std::string& arguments) const {
        return ProgramRun::Of(arguments + " --save-dir " + folder.Path().string());
    }
    // For commands that must succeed. It uses EXPECT because gtest's ASSERT macros cannot stand in
    // a function that returns a value, so after a failure the test goes on with whatever was
    // printed.
    std::string Out(const std::string& arguments) const {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        return run.out;
    }
    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    support::TempFolder folder;
};

// A new save may land in any of these groups, so the tests accept them all. TestVer sorts after
// the other keys listed here, which makes this the last line of a listing.
const char* const kGroupLine =
    "TestVer=(no_welfare|ug_mm_0|ug_mm_1|ug_mm_2|ug_mm_as_fg_0|ug_mm_as_fg_1|ug_mm_as_fg_2)\n";

// Reading Level stores its default, which is why Level=1 is listed; reading Money prints 0 and
// stores nothing. A listing with no `save get Level` before it has no Level line, as the next test
// shows.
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
    // This first listing already holds the group, and nothing else is stored yet.
    const std::string group = save.Out("save list");
    EXPECT_THAT(group, MatchesRegex(kGroupLine));
    EXPECT_EQ(save.Out("save list"), group);
    save.Out("save set Money 30");
    save.Out("save delete-all");
    // Equality also shows that delete-all removed Money, since the listing is back to the group
    // line alone.
    EXPECT_EQ(save.Out("save list"), group);
}

TEST(SaveCommand, SetWritesWhatTheGameReadsAndListShowsItInKeyOrder) {
    const SaveFolder save;
    EXPECT_EQ(save.Out("save set Money 250"), "");
    EXPECT_EQ(save.Out("save set StageSpawnEnemyID 1,3,5"), "");
    // The quotes belong to the command line and are not stored: the listing below shows plain
    // English.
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
    // Without consent the key reads as empty, so only the line break is printed.
    EXPECT_EQ(save.Out("save get GUID"), "\n");
    ASSERT_EQ(save.Run("sim --frames 1 --accept-privacy").exitCode, 0);
    const std::string guid = save.Out("save get GUID");
    // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                   "[0-9a-f]{12}\n"));
    // This run does not pass --accept-privacy, so the consent read below must come from the save.
    ASSERT_EQ(save.Run("sim --frames 1").exitCode, 0);
    EXPECT_EQ(save.Out("save get GUID"), guid);
    EXPECT_EQ(save.Out("save get PrivacyPolicy"), "1\n");
}

TEST(SaveCommand, ADamagedSaveStillBootsAndReadsItsDefaults) {
    const SaveFolder save;
    save.Out("save set Level 12");
    {
        // The inner block closes the store before the program opens the same file again. Only
        // values are overwritten; the keys stay, so the program finds each entry but cannot read
        // it.
        engine::SqlitePreferenceStore store(save.Path() / engine::SqlitePreferenceStore::FileName);
        for (const std::string& key : store.Keys()) store.SetString(key, "overwritten!");
    }
    const ProgramRun get = save.Run("save get Level");
    EXPECT_EQ(get.exitCode, 0);
    // The default, not the 12 set above: an unreadable entry costs its value and a message on the
    // error output, not the run.
    EXPECT_EQ(get.out, "1\n");
    EXPECT_THAT(get.err, HasSubstr("the entry Level cannot be read"));
    EXPECT_THAT(save.Out("save list"), HasSubstr("TestVer=no_welfare\n"))
        << "an unreadable group becomes no_welfare";
    EXPECT_EQ(save.Run("sim --frames 60 --accept-privacy").exitCode, 0);
}

// A value is stored as the game would write it: numbers in their plain form.
TEST(SaveCommand, SetTakesEveryValueInTheKeysRangeAndStoresItAsTheGameWould) {
    struct Case {
        const char* arguments;
        const char* stored;
    };
    const Case cases[] = {
        {"Level +07", "Level=7"},
        {"AtkLv 1000000", "AtkLv=1000000"},
        {"Money -2147483648", "Money=-2147483648"},
        {"IsSFXEnable 0", "IsSFXEnable=0"},
        {"ADOdds_Upgrade 100", "ADOdds_Upgrade=100"},
        {"StageSpawnEnemyID 10,1", "StageSpawnEnemyID=10,1"},
        {"RedPoint_SkillShowed 0,10", "RedPoint_SkillShowed=0,10"},
        {"StageSpawnEnemyID ''", "StageSpawnEnemyID="},
        {"GUID 'any text, with commas'", "GUID=any text, with commas"},
    };
    for (const Case& c : cases) {
        // A new folder for each row, so the entry just set is the first line and the group follows
        // directly. This works only for keys that sort before TestVer.
        const SaveFolder save;
        EXPECT_EQ(save.Out(std::string("save set ") + c.arguments), "") << c.arguments;
        EXPECT_THAT(save.Out("save list"), StartsWith(std::string(c.stored) + "\nTestVer="))
            << c.arguments;
    }
}

// Each row is refused with its exit code and one line saying what would be right, and the save
// is left exactly as it was: no entry changed, no file made, and no new save begun in an empty
// folder.
TEST(SaveCommand, BadValuesAndArgumentsAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    // The rows sit just outside a range where they can: 1000001 for Level, 2147483648 for Money,
    // one more than a 32-bit int holds. Zero is refused for RedPoint_EnemyShowed, whose kinds
    // start at 1, though RedPoint_SkillShowed takes it.
    const Case cases[] = {
        {"save set Level 0", 2, "Level takes a whole number from 1 to 1000000, not \"0\""},
        {"save set Level -3", 2, "Level takes a whole number from 1 to 1000000"},
        {"save set Level 1000001", 2, "Level takes a whole number from 1 to 1000000"},
        {"save set Money 2147483648", 2,
         "Money takes a whole number from -2147483648 to 2147483647, not \"2147483648\""},
        {"save set Money 12coins", 2, "Money takes a whole number"},
        {"save set AtkLv 0", 2, "AtkLv takes a whole number from 1 to 1000000, not \"0\""},
        {"save set AtkLv 4294968", 2, "AtkLv takes a whole number from 1 to 1000000"},
        {"save set SkillLv 2147483647", 2, "SkillLv takes a whole number from 1 to 1000000"},
        {"save set BuffAutoShootTime -1", 2, "BuffAutoShootTime takes a whole number from 0 up"},
        {"save set Diff_MoveSpeed 0", 2, "Diff_MoveSpeed takes a whole number from 100 up"},
        {"save set IsSFXEnable 2", 2, "IsSFXEnable takes a whole number from 0 to 1"},
        {"save set ADOdds_MoreMoney 101", 2, "ADOdds_MoreMoney takes a whole number from 0 to 100"},
        {"save set StageSpawnEnemyID 1,11", 2,
         "StageSpawnEnemyID takes enemy kinds 1 to 10 joined by commas, not \"1,11\""},
        {"save set StageSpawnEnemyID 1,,2", 2, "StageSpawnEnemyID takes enemy kinds 1 to 10"},
        {"save set StageSpawnEnemyID wolf", 2, "StageSpawnEnemyID takes enemy kinds 1 to 10"},
        {"save set RedPoint_EnemyShowed 0", 2, "RedPoint_EnemyShowed takes enemy kinds 1 to 10"},
        {"save set RedPoint_SkillShowed 11", 2, "RedPoint_SkillShowed takes skills 0 to 10"},
        {"save set Coins 5", 2, "no save key is named \"Coins\""},
        {"plan --atk-lv 4294968", 2, "--atk-lv: takes a whole number from 1 to 1000000"},
        {"plan --level 0", 2, "--level: takes a whole number from 1 to 1000000, not 0"},
        {"sim --stages 1 --level 0 --accept-privacy", 2,
         "--level: takes a whole number from 1 to 1000000"},
        {"sim --frames 0 --accept-privacy", 2, "--frames: takes a whole number from 1 to "},
        {"sim --stages 1 --lessons never --accept-privacy", 2, "--lessons"},
    };
    const SaveFolder save;
    save.Out("save set Money 30");
    const std::string before = save.Out("save list");
    // Directory iteration has no set order, so the names are sorted to make the two lists
    // comparable.
    const auto files = [&save] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(save.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> filesBefore = files();
    // No successful command may run on this folder, not even `save list`, which would store a
    // group and leave the folder no longer empty.
    const SaveFolder fresh;
    for (const Case& c : cases) {
        for (const SaveFolder* folder : {&save, &fresh}) {
            const ProgramRun run = folder->Run(c.arguments);
            EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
            // The pattern must match the whole error output, so a second line would fail it; the
            // next check looks for the row's words as plain text.
            EXPECT_THAT(run.err, MatchesRegex("tdgame: [^\n]+\n")) << c.arguments;
            EXPECT_THAT(run.err, HasSubstr(c.says)) << c.arguments;
            EXPECT_EQ(run.out, "") << c.arguments;
        }
    }
    EXPECT_EQ(save.Out("save list"), before);
    EXPECT_EQ(files(), filesBefore);
    EXPECT_TRUE(std::filesystem::is_empty(fresh.Path())) << "no new save was made either";
}

// Key names are case-sensitive: `money` is refused although Money exists.
TEST(SaveCommand, AnUnknownKeyExitsTwoNamingIt) {
    const SaveFolder save;
    for (const char* arguments : {"save get Coins", "save set Coins 5", "save get money"}) {
        const ProgramRun run = save.Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_THAT(run.err, MatchesRegex("tdgame: no save key is named \"[A-Za-z]+\"[^\n]*\n"))
            << arguments;
    }
    // A missing subcommand or key gives the same exit code as an unknown key.
    EXPECT_EQ(save.Run("save").exitCode, 2);
    EXPECT_EQ(save.Run("save get").exitCode, 2);
}

} // namespace
