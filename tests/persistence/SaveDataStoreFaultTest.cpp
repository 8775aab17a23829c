#include "persistence/SaveData.h"

#include "gamesupport/GameFixture.h"
#include "persistence/Tool_RunTime.h"
#include "support/FailingStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::LogType;
using support::FailingStore;
using support::GameFixture;
using td::Eu_FX;
using testing::ElementsAre;
using testing::HasSubstr;

// The store only ever sees encoded keys; a line that named one would tell nobody which value
// was lost. The save's line names its own key and gives the store's reason.
TEST(SaveData, ACallTheStoreRefusesIsLoggedUnderTheSaveKey) {
    struct Case {
        const char* what;
        void (*act)(td::SaveData& save);
        const char* line;
        const char* encodedName;
    };
    const Case cases[] = {
        {"a write", [](td::SaveData& save) { save.SetInt(Eu_FX::AtkLv, 3); },
         "save: could not write AtkLv: disk is full", "AtkLv"},
        {"a deletion", [](td::SaveData& save) { save.DeleteByKey(Eu_FX::StageSpawnEnemyID); },
         "save: could not delete StageSpawnEnemyID: disk is full", "StageSpawnEnemyID"},
        {"a read", [](td::SaveData& save) { save.GetInt(Eu_FX::Money); },
         "save: could not read Money: disk is full", "Money"},
    };
    for (const Case& c : cases) {
        FailingStore* failing = nullptr;
        GameFixture game({.makeStore = [&failing] {
            auto store = std::make_unique<FailingStore>();
            failing = store.get();
            return store;
        }});
        ASSERT_NE(failing, nullptr);
        failing->FailWrites("disk is full");
        failing->FailReads("disk is full");
        const std::size_t before = game.GetLog().Messages(LogType::Error).size();
        c.act(game.Save());

        const std::vector<std::string> errors = game.GetLog().Messages(LogType::Error);
        ASSERT_EQ(errors.size(), before + 1) << c.what;
        EXPECT_EQ(errors.back(), c.line) << c.what;
        EXPECT_THAT(errors.back(), testing::Not(HasSubstr(td::Tool_RunTime::ToFX(c.encodedName))));
    }
}

} // namespace
