#include "persistence/SaveData.h"

#include "core/EventManager.h"
#include "gamesupport/SaveFixture.h"
#include "persistence/Tool_RunTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using support::SaveFixture;
using td::Eu_Event;
using td::Eu_FX;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hears the five events the save announces, in the order they come.
class Announcements {
public:
    static constexpr Eu_Event kEvents[] = {
        Eu_Event::OnMoneyChange, Eu_Event::OnAtkLvChange, Eu_Event::OnSkillLvChange,
        Eu_Event::OnUnlockMagicGemChange, Eu_Event::OnIsSFXEnableChange};
    Announcements() {
        Listen<kEvents[0]>();
        Listen<kEvents[1]>();
        Listen<kEvents[2]>();
        Listen<kEvents[3]>();
        Listen<kEvents[4]>();
    }
    std::vector<Eu_Event> heard;

private:
    template <Eu_Event E> void Heard() { heard.push_back(E); }
    template <Eu_Event E> void Listen() {
        td::EventManager<>::Instance()->Registe(E, {this, &Announcements::Heard<E>});
    }
};

TEST(SaveData, AFreshSaveStoresADefaultOnlyWhenItIsRead) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    EXPECT_EQ(save.StoredText(Eu_FX::Level), std::nullopt);

    EXPECT_EQ(save.GetInt(Eu_FX::Level), 1);
    EXPECT_EQ(save.StoredText(Eu_FX::Level), "1");
    EXPECT_EQ(td::Tool_RunTime::FromFX(fixture.RawEntry(Eu_FX::Level)), "1");

    EXPECT_EQ(save.GetInt(Eu_FX::Money), 0);
    EXPECT_EQ(save.StoredText(Eu_FX::Money), std::nullopt) << "no default, so nothing is written";
}

// Nothing in the store is readable as it stands, and a key is found again in every run.
TEST(SaveData, KeyAndValueAreBothStoredEncoded) {
    SaveFixture fixture;
    fixture.Open().SetInt(Eu_FX::Money, 250);
    for (const std::string& key : fixture.Store().Keys()) {
        EXPECT_THAT(key, testing::Not(HasSubstr("Money")));
        EXPECT_THAT(fixture.Store().GetString(key), testing::Not(HasSubstr("250")));
    }
    EXPECT_EQ(fixture.Store().GetString(SaveFixture::KeyOf("Money")),
              td::Tool_RunTime::ToFX("250"));
    EXPECT_EQ(fixture.Open().GetInt(Eu_FX::Money), 250) << "read back by the next run";
}

TEST(SaveData, TheDefaultsAreTheGamesStartingValues) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    struct Case {
        Eu_FX key;
        int value;
    };
    const Case cases[] = {
        {Eu_FX::Level, 1},
        {Eu_FX::ExpectMaxLevel, 1},
        {Eu_FX::AtkLv, 1},
        {Eu_FX::SkillLv, 1},
        {Eu_FX::LevelExpectHP, 17550},
        {Eu_FX::Diff_MoveSpeed, 990},
        {Eu_FX::Diff_RoundInterval, 880},
        {Eu_FX::MagicGemLv_NextUpgradeMagicLv, 6},
        {Eu_FX::BaoDi_InAD, 100},
        {Eu_FX::BaoDi_UpgradeAD, 100},
        {Eu_FX::BaoDi_MoreMoneyAD, 100},
        {Eu_FX::ADOdds_Upgrade, 42},
        {Eu_FX::ADOdds_MoreMoney, 42},
        {Eu_FX::IsSFXEnable, 1},
        {Eu_FX::IsPslEnable, 1},
        {Eu_FX::MagicGemLv_Step, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(save.GetInt(c.key), c.value) << td::FXName(c.key);
    EXPECT_THAT(save.GetIntList(Eu_FX::RedPoint_EnemyShowed), ElementsAre(1, 2, 3));
}

TEST(SaveData, FreeFirstOffersDependOnTheTestGroup) {
    struct Case {
        const char* group;
        int upgrade, moreMoney, autoShoot, fastGem;
    };
    const Case cases[] = {
        {"no_welfare", 0, 0, 0, 0},    {"ug_mm_0", 1, 1, 0, 0},       {"ug_mm_2", 1, 1, 0, 0},
        {"ug_mm_as_fg_0", 1, 1, 1, 1}, {"ug_mm_as_fg_2", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SaveFixture fixture;
        fixture.Store().SetString(SaveFixture::KeyOf("TestVer_543jk5hjk24"),
                                  td::Tool_RunTime::ToFX(c.group));
        td::SaveData& save = fixture.Open();
        EXPECT_EQ(save.GetInt(Eu_FX::FreeAD_Upgrade), c.upgrade) << c.group;
        EXPECT_EQ(save.GetInt(Eu_FX::FreeAD_MoreMoney), c.moreMoney) << c.group;
        EXPECT_EQ(save.GetInt(Eu_FX::FreeAD_AutoShoot), c.autoShoot) << c.group;
        EXPECT_EQ(save.GetInt(Eu_FX::FreeAD_FastGem), c.fastGem) << c.group;
    }
}

TEST(SaveData, AnEmptyStoredTextTakesTheDefaultForGood) {
    SaveFixture fixture;
    fixture.Keep(Eu_FX::AtkLv, "");
    td::SaveData& save = fixture.Open();
    EXPECT_EQ(save.GetString(Eu_FX::AtkLv), "1");
    EXPECT_EQ(save.StoredText(Eu_FX::AtkLv), "1");
}

TEST(SaveData, ChangesOfMoneyLevelsGemAdsAndSoundAreAnnouncedEvenWhenUnchanged) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    const Announcements announcements;
    save.SetInt(Eu_FX::Money, 0);
    save.SetInt(Eu_FX::Money, 0);
    save.OperateInt(Eu_FX::AtkLv, 1);
    save.SetString(Eu_FX::SkillLv, "2");
    save.SetInt(Eu_FX::UnlockMagicGemADWtachedTimes, 1);
    save.SetInt(Eu_FX::IsSFXEnable, 0);
    save.SetInt(Eu_FX::Level, 5);
    save.SetInt(Eu_FX::MagicGemLv_Step, 1);
    save.SetString(Eu_FX::GUID, "id");
    EXPECT_THAT(announcements.heard,
                ElementsAre(Eu_Event::OnMoneyChange, Eu_Event::OnMoneyChange,
                            Eu_Event::OnAtkLvChange, Eu_Event::OnSkillLvChange,
                            Eu_Event::OnUnlockMagicGemChange, Eu_Event::OnIsSFXEnableChange));
}

TEST(SaveData, AQuietWriteAndAWrittenBackDefaultAnnounceNothing) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    const Announcements announcements;
    save.SetString(Eu_FX::SkillLv, "3", true);
    save.SetString(Eu_FX::Money, "10", true);
    EXPECT_EQ(save.GetInt(Eu_FX::AtkLv), 1); // the default goes into the store here
    EXPECT_THAT(announcements.heard, IsEmpty());
    EXPECT_EQ(save.GetInt(Eu_FX::SkillLv), 3) << "a quiet write is still a write";
}

TEST(SaveData, OperateIntAddsWithoutClampingAndStopsAtThe32BitLimits) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    save.SetInt(Eu_FX::Money, 30);
    EXPECT_EQ(save.OperateInt(Eu_FX::Money, -50), -20);
    EXPECT_EQ(save.GetInt(Eu_FX::Money), -20);
    EXPECT_EQ(save.StoredText(Eu_FX::Money), "-20");
    EXPECT_EQ(save.OperateInt(Eu_FX::Level, 2), 3) << "from the default";

    save.SetInt(Eu_FX::Money, INT_MAX - 1);
    EXPECT_EQ(save.OperateInt(Eu_FX::Money, 5), INT_MAX);
    save.SetInt(Eu_FX::Money, INT_MIN + 1);
    EXPECT_EQ(save.OperateInt(Eu_FX::Money, -5), INT_MIN);
}

TEST(SaveData, ListsAreCommaJoinedAndAnEmptyListBringsTheDefaultBack) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    save.SetIntList(Eu_FX::StageSpawnEnemyID, {3, -1, 10});
    EXPECT_EQ(save.StoredText(Eu_FX::StageSpawnEnemyID), "3,-1,10");
    EXPECT_THAT(save.GetIntList(Eu_FX::StageSpawnEnemyID), ElementsAre(3, -1, 10));
    save.SetIntList(Eu_FX::StageSpawnEnemyID, {});
    EXPECT_THAT(save.GetIntList(Eu_FX::StageSpawnEnemyID), IsEmpty());

    save.SetIntList(Eu_FX::RedPoint_EnemyShowed, {});
    EXPECT_EQ(save.StoredText(Eu_FX::RedPoint_EnemyShowed), "");
    EXPECT_THAT(save.GetIntList(Eu_FX::RedPoint_EnemyShowed), ElementsAre(1, 2, 3));

    save.SetStringList(Eu_FX::saveData, {"a", "", "b c", ""});
    EXPECT_EQ(save.StoredText(Eu_FX::saveData), "a,,b c,");
    EXPECT_THAT(save.GetStringList(Eu_FX::saveData), ElementsAre("a", "", "b c", ""));
    save.SetStringList(Eu_FX::saveData, {});
    EXPECT_THAT(save.GetStringList(Eu_FX::saveData), IsEmpty());
}

TEST(SaveData, SuffixEntriesAreRecordedEveryTimeAndAllGoWithDeleteAll) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    const Announcements announcements;
    save.SetStringWithSuffix(Eu_FX::Money, "abc", "x");
    save.SetStringWithSuffix(Eu_FX::Money, "abc", "y");
    EXPECT_EQ(save.OperateIntWithSuffix(Eu_FX::ADID, "YLH", 3), 3);
    EXPECT_EQ(save.GetStringWithSuffix(Eu_FX::Money, "abc"), "y");
    EXPECT_EQ(save.GetIntWithSuffix(Eu_FX::ADID, "YLH"), 3);
    EXPECT_EQ(save.GetIntWithSuffix(Eu_FX::ADID, "KS"), 0);
    EXPECT_EQ(fixture.Store().GetString(SaveFixture::KeyOf("Money_abc")),
              td::Tool_RunTime::ToFX("y"));
    EXPECT_THAT(save.GetStringList(Eu_FX::SuffixKeyRecord),
                ElementsAre("Money_abc", "Money_abc", "ADID_YLH"));
    EXPECT_THAT(announcements.heard, IsEmpty());

    save.DeleteAll();
    EXPECT_EQ(save.GetStringWithSuffix(Eu_FX::Money, "abc"), "");
    EXPECT_EQ(save.GetIntWithSuffix(Eu_FX::ADID, "YLH"), 0);
    EXPECT_THAT(fixture.GetLog().Faults(), IsEmpty());
}

TEST(SaveData, DeleteAllEmptiesTheSaveButKeepsTheTestGroupAndTheDefaults) {
    SaveFixture fixture;
    td::SaveData& save = fixture.Open();
    save.SetInt(Eu_FX::Money, 900);
    save.SetInt(Eu_FX::Level, 12);
    save.SetString(Eu_FX::GUID, "id");
    const std::string groupKey = SaveFixture::KeyOf("TestVer_543jk5hjk24");
    const std::string group = fixture.Store().GetString(groupKey);
    ASSERT_FALSE(group.empty());

    save.DeleteAll();
    EXPECT_EQ(fixture.Store().Keys(), std::vector<std::string>{groupKey});
    EXPECT_EQ(fixture.Store().GetString(groupKey), group);
    EXPECT_EQ(save.GetInt(Eu_FX::Level), 1);
    EXPECT_EQ(save.GetInt(Eu_FX::Money), 0);

    save.SetInt(Eu_FX::Money, 5);
    save.DeleteByKey(Eu_FX::Money);
    EXPECT_EQ(save.StoredText(Eu_FX::Money), std::nullopt);
}

// An entry damaged on disk, or edited by hand, must not end the game.
TEST(SaveData, ADamagedEntryReadsAsEmptyStaysAsItIsAndIsReportedOnce) {
    struct Case {
        const char* what;
        Eu_FX key;
        std::string stored;
        int reads;
    };
    const support::CodecSettings settings;
    const std::string notUtf8 = td::Tool_RunTime::ToFX("\xff\xfe");
    const Case cases[] = {
        {"not Base64", Eu_FX::Level, "%%% not base64 %%%", 1},
        {"not whole blocks", Eu_FX::Level, "YWJj", 1},
        {"not UTF-8", Eu_FX::AtkLv, notUtf8, 1},
        {"no number", Eu_FX::Money, td::Tool_RunTime::ToFX("lots"), 0},
        {"no number, default", Eu_FX::ADOdds_Upgrade, td::Tool_RunTime::ToFX("4 2"), 42},
        {"a number too large", Eu_FX::Level, td::Tool_RunTime::ToFX("99999999999"), 1},
    };
    for (const Case& c : cases) {
        SaveFixture fixture;
        fixture.Store().SetString(SaveFixture::KeyOf(std::string(td::FXName(c.key))), c.stored);
        td::SaveData& save = fixture.Open();
        EXPECT_EQ(save.GetInt(c.key), c.reads) << c.what;
        EXPECT_EQ(save.GetInt(c.key), c.reads) << c.what;
        EXPECT_EQ(fixture.RawEntry(c.key), c.stored) << c.what << ": the entry must stay";
        const std::vector<std::string> faults = fixture.GetLog().Faults();
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_THAT(faults[0],
                    HasSubstr(std::string("the entry ") + std::string(td::FXName(c.key))))
            << c.what;

        save.SetInt(c.key, 7);
        EXPECT_EQ(save.GetInt(c.key), 7) << c.what << ": the next write replaces it";
    }
}

// A save edited by hand may hold any number; the game plays with the nearest one its rules allow.
TEST(SaveData, ANumberOutsideItsKeysRangeReadsAsTheNearestOneAndIsReportedOncePerKey) {
    struct Case {
        Eu_FX key;
        const char* stored;
        int reads;
        const char* reported;
    };
    const Case cases[] = {
        {Eu_FX::Level, "0", 1, "save: Level holds 0, below its least 1; playing with 1"},
        {Eu_FX::Level, "1000001", 1000000, "above its most 1000000; playing with 1000000"},
        {Eu_FX::AtkLv, "-7", 1, "save: AtkLv holds -7, below its least 1"},
        {Eu_FX::SkillLv, "2147483647", 1000000, "save: SkillLv holds 2147483647, above its most"},
        {Eu_FX::Diff_MoveSpeed, "-5", 100, "save: Diff_MoveSpeed holds -5, below its least 100"},
        {Eu_FX::Diff_MoveSpeed, "99", 100, "holds 99, below its least 100; playing with 100"},
        {Eu_FX::ADOdds_Upgrade, "-2147483648", 0, "save: ADOdds_Upgrade holds -2147483648"},
        {Eu_FX::IsSFXEnable, "2", 1, "save: IsSFXEnable holds 2, above its most 1"},
    };
    for (const Case& c : cases) {
        SaveFixture fixture;
        fixture.Keep(c.key, c.stored);
        td::SaveData& save = fixture.Open();
        EXPECT_EQ(save.GetInt(c.key), c.reads) << c.stored;
        EXPECT_EQ(save.GetValueText(c.key), std::to_string(c.reads)) << c.stored;
        EXPECT_EQ(save.StoredText(c.key), c.stored) << "the entry stays as it is";
        const std::vector<std::string> faults = fixture.GetLog().Faults();
        ASSERT_EQ(faults.size(), 1u) << c.stored;
        EXPECT_THAT(faults[0], HasSubstr(c.reported));

        fixture.Open().GetInt(c.key);
        EXPECT_EQ(fixture.GetLog().Faults().size(), 2u) << "a new run reports it again";
    }
}

TEST(SaveData, ACounterStepsOnFromTheNearestNumberOfItsRange) {
    SaveFixture fixture;
    fixture.Keep(Eu_FX::AtkLv, "-7");
    fixture.Keep(Eu_FX::Money, "-2147483648");
    td::SaveData& save = fixture.Open();
    EXPECT_EQ(save.OperateInt(Eu_FX::AtkLv, 1), 2);
    EXPECT_EQ(save.StoredText(Eu_FX::AtkLv), "2");
    EXPECT_EQ(save.GetInt(Eu_FX::Money), INT_MIN) << "coins may be owed without end";
    EXPECT_THAT(fixture.GetLog().Faults(), testing::SizeIs(1));
}

TEST(SaveData, AValueAsTextIsWhatTheGameReadsForTheKeysKind) {
    SaveFixture fixture;
    fixture.Keep(Eu_FX::Money, "lots");
    fixture.Keep(Eu_FX::GUID, "an-id");
    td::SaveData& save = fixture.Open();
    EXPECT_EQ(save.GetValueText(Eu_FX::Money), "0");
    EXPECT_EQ(save.GetValueText(Eu_FX::ADID), "0");
    EXPECT_EQ(save.GetValueText(Eu_FX::Level), "1");
    EXPECT_EQ(save.GetValueText(Eu_FX::RedPoint_EnemyShowed), "1,2,3");
    EXPECT_EQ(save.GetValueText(Eu_FX::GUID), "an-id");
    EXPECT_EQ(save.GetValueText(Eu_FX::firstOpen), "");
}

TEST(SaveData, ADamagedListReadsAsItsDefault) {
    SaveFixture fixture;
    fixture.Keep(Eu_FX::RedPoint_EnemyShowed, "1,x,3");
    fixture.Keep(Eu_FX::StageSpawnEnemyID, "1,,3");
    td::SaveData& save = fixture.Open();
    EXPECT_THAT(save.GetIntList(Eu_FX::RedPoint_EnemyShowed), ElementsAre(1, 2, 3));
    EXPECT_THAT(save.GetIntList(Eu_FX::StageSpawnEnemyID), IsEmpty());
    EXPECT_EQ(fixture.GetLog().Faults().size(), 2u);
}

} // namespace
