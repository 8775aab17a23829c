/*
 * Checks which folder, if any, WrittenSaveFolder lets a run write its save to. A folder chosen for
 * the run wins over the default; without one it is the player's own folder or, for a scratch save,
 * none. Copy access gives none in either case.
 */
#include "app/GameOptions.h"

#include "engine/SqlitePreferenceStore.h"
#include "game/GameFacts.h"

#include <gtest/gtest.h>

namespace {

using td::GameOptions;
using Save = GameOptions::DefaultSave;
using Access = GameOptions::SaveAccess;

// What lives beside the save (the analytics queue) is written only where the save itself is.
TEST(GameOptions, TheSaveIsWrittenOnlyInAFolderTheRunMayChange) {
    struct Case {
        std::optional<std::filesystem::path> saveDir;
        Save whenNoSaveDir;
        Access access;
        std::optional<std::filesystem::path> written;
    };
    const std::filesystem::path chosen = "/chosen/save";
    const std::filesystem::path players =
        engine::SqlitePreferenceStore::DefaultFolder(td::GameFacts::Product().name);
    const Case cases[] = {
        {chosen, Save::Scratch, Access::ReadWrite, chosen},
        {chosen, Save::Players, Access::ReadWrite, chosen},
        {std::nullopt, Save::Players, Access::ReadWrite, players},
        {std::nullopt, Save::Scratch, Access::ReadWrite, std::nullopt},
        {chosen, Save::Players, Access::Copy, std::nullopt},
        {std::nullopt, Save::Players, Access::Copy, std::nullopt},
    };
    for (const Case& c : cases) {
        // Built with Scratch throughout, so the row expecting the player's folder shows that the
        // argument to WrittenSaveFolder decides, not the default given here.
        GameOptions options(Save::Scratch, c.access);
        options.saveFolder = c.saveDir;
        EXPECT_EQ(options.WrittenSaveFolder(c.whenNoSaveDir), c.written)
            << c.saveDir.value_or("none") << " " << static_cast<int>(c.whenNoSaveDir) << " "
            << static_cast<int>(c.access);
    }
}

} // namespace
