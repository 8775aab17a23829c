/*
 * Boots a game on a save whose stored values are all unreadable and checks that it plays from the
 * defaults. The helper builds the damaged entries, the fixture takes them before boot, and after
 * fifteen seconds of play the test reads values back and searches the log's faults for the damaged
 * keys.
 */
#include "game/GameLoader.h"
#include "persistence/Eu_FX.h"
#include "persistence/SaveData.h"
#include "persistence/Tool_RunTime.h"
#include "gamesupport/CodecSettings.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using td::Eu_FX;

// Every entry of the save overwritten with something no encoder writes: text, cut cipher
// blocks, and whole blocks that are not UTF-8.
std::map<std::string, std::string> EverySaveEntryDamaged() {
    const support::CodecSettings settings;
    const std::string kinds[] = {"garbage!", "YWJj", td::Tool_RunTime::ToFX("\xff\xfe")};
    std::map<std::string, std::string> entries;
    std::size_t next = 0;
    for (const Eu_FX key : td::AllFX()) {
        // The name is encoded whole, so only the value is damaged. The counter cycles through the
        // three kinds: for the fourth key next is 3, and 3 % 3 picks the first kind again.
        entries[td::Tool_RunTime::ToFX(td::FXName(key))] = kinds[next++ % std::size(kinds)];
    }
    return entries;
}

TEST(DamagedSave, AGameOnAWhollyDamagedSaveBootsAndPlaysFromTheDefaults) {
    support::GameFixture game({.storedBeforeBoot = EverySaveEntryDamaged()});
    game.StepSeconds(15);

    td::SaveData& save = game.Save();
    EXPECT_EQ(save.GetInt(Eu_FX::Level), 1);
    EXPECT_EQ(save.GetInt(Eu_FX::Money), 0);
    EXPECT_EQ(save.GetInt(Eu_FX::LevelExpectHP), 17550);
    EXPECT_FALSE(td::GameLoader::Instance()->HasPassedPrivacyPolicy())
        << "a consent that cannot be read is no consent";
    EXPECT_EQ(td::GameLoader::Instance()->PreviousHeartBeat(), "");
    EXPECT_EQ(save.GetString(Eu_FX::HeartBeat), "2026-12-23 12:00:10") << "written again";

    const std::vector<std::string> faults = game.GetLog().Faults();
    const auto reportsOf = [&faults](std::string_view key) {
        // The word after the key keeps a search for Level from also counting a line about
        // LevelExpectHP.
        const std::string subject = "the entry " + std::string(key) + " cannot";
        return std::count_if(faults.begin(), faults.end(), [&](const std::string& line) {
            return line.find(subject) != std::string::npos;
        });
    };
    EXPECT_EQ(reportsOf("Level"), 1);
    EXPECT_EQ(reportsOf("PrivacyPolicy"), 1);
}

} // namespace
