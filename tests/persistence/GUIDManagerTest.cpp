#include "persistence/GUIDManager.h"

#include "persistence/SaveData.h"
#include "gamesupport/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using support::GameFixture;
using td::Eu_FX;
using td::GUIDManager;
using testing::MatchesRegex;

TEST(GUIDManager, NewGuidsAreRandomVersionFourInLowercase) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = GUIDManager::NewGuid();
        EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                       "[0-9a-f]{12}"));
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(GUIDManager, TheIdentifierIsMadeAtConsentAndNotBefore) {
    {
        GameFixture waiting;
        waiting.StepSeconds(5);
        EXPECT_EQ(GUIDManager::Instance(), nullptr);
        EXPECT_EQ(waiting.Save().StoredText(Eu_FX::GUID), std::nullopt);
    }
    GameFixture consented({.privacyAccepted = true});
    EXPECT_EQ(GUIDManager::Instance(), nullptr) << "consent passes on the first frame";
    consented.StepFrames(1);
    ASSERT_NE(GUIDManager::Instance(), nullptr);
    EXPECT_EQ(consented.Save().StoredText(Eu_FX::GUID), GUIDManager::Instance()->GUID);
}

TEST(GUIDManager, AStoredIdentifierIsKeptUnchanged) {
    GameFixture game({.privacyAccepted = true, .savedBeforeBoot = {{Eu_FX::GUID, "kept-id"}}});
    game.StepFrames(1);
    EXPECT_EQ(GUIDManager::Instance()->GUID, "kept-id");
    EXPECT_EQ(game.Save().GetString(Eu_FX::GUID), "kept-id");
}

} // namespace
