/*
 * Checks how a test group is drawn, stored and read back. Each test opens a SaveFixture, then asks
 * TestVer for the group and, where storage matters, decodes the stored entry to compare it.
 * Opening the same fixture again stands for a later run over the same store.
 */
#include "persistence/TestVer.h"

#include "persistence/Tool_RunTime.h"
#include "gamesupport/SaveFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using support::SaveFixture;
using td::Eu_TestVer;
using td::TestVer;

const std::string kGroupKey = "TestVer_543jk5hjk24";

std::string StoredGroup(SaveFixture& fixture) {
    return td::Tool_RunTime::FromFX(fixture.Store().GetString(SaveFixture::KeyOf(kGroupKey)));
}

TEST(TestVer, AFreshInstallDrawsAGroupStoresItsNameAndKeepsIt) {
    SaveFixture fixture;
    fixture.Open();
    const Eu_TestVer drawn = TestVer::Instance()->Version;
    EXPECT_EQ(StoredGroup(fixture), td::TestVerName(drawn));
    // Three more opens make it unlikely that a group drawn anew each time would match by luck.
    for (int run = 0; run < 3; ++run) {
        fixture.Open();
        EXPECT_EQ(TestVer::Instance()->Version, drawn) << "run " << run;
    }
}

// Fixed seeds keep the result repeatable, and the set drops repeats, so a size of 7 means that
// many different groups came up.
TEST(TestVer, EveryOneOfTheSevenGroupsIsDrawn) {
    std::set<Eu_TestVer> drawn;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SaveFixture fixture(seed);
        fixture.Open();
        drawn.insert(TestVer::Instance()->Version);
    }
    EXPECT_EQ(drawn.size(), 7u);
}

TEST(TestVer, AStoredGroupIsReadByNameOrNumberAndAnUnreadableOneBecomesNoWelfare) {
    struct Case {
        std::string stored;
        Eu_TestVer group;
        const char* storedAfter;
    };
    const support::CodecSettings settings;
    // "damaged!" does not go through ToFX and cannot be decoded at all; "\xff" decodes, but to a
    // byte that is no UTF-8. "UG_MM_0" shows that a name in capitals is not accepted.
    const Case cases[] = {
        {td::Tool_RunTime::ToFX("no_welfare"), Eu_TestVer::no_welfare, "no_welfare"},
        {td::Tool_RunTime::ToFX("ug_mm_as_fg_1"), Eu_TestVer::ug_mm_as_fg_1, "ug_mm_as_fg_1"},
        {td::Tool_RunTime::ToFX("2"), Eu_TestVer::ug_mm_1, "2"}, // read, not rewritten
        // Every reader of the group expects one of the seven.
        {td::Tool_RunTime::ToFX("99"), Eu_TestVer::no_welfare, "no_welfare"},
        {td::Tool_RunTime::ToFX("-1"), Eu_TestVer::no_welfare, "no_welfare"},
        {td::Tool_RunTime::ToFX("UG_MM_0"), Eu_TestVer::no_welfare, "no_welfare"},
        {"damaged!", Eu_TestVer::no_welfare, "no_welfare"},
        {td::Tool_RunTime::ToFX("\xff"), Eu_TestVer::no_welfare, "no_welfare"},
    };
    for (const Case& c : cases) {
        SaveFixture fixture;
        // Stored before Open, so that the run finds a group instead of drawing one.
        fixture.Store().SetString(SaveFixture::KeyOf(kGroupKey), c.stored);
        fixture.Open();
        EXPECT_EQ(TestVer::Instance()->Version, c.group) << c.storedAfter;
        EXPECT_EQ(StoredGroup(fixture), c.storedAfter);
    }
}

} // namespace
