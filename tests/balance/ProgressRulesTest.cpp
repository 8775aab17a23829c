#include "balance/ConfigManager.h"
#include "battle/SkillManager.h"
#include "core/EventManager.h"
#include "gamesupport/BalanceFixture.h"
#include "persistence/FXValueRule.h"
#include "persistence/SaveData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

using support::BalanceFixture;
using td::ConfigManager;
using td::Eu_Event;
using td::Eu_FX;
using td::SaveData;
using testing::ElementsAre;

// Hears the coins and the crossbow level being announced, in order.
class MoneyAndLevel {
public:
    MoneyAndLevel() {
        td::EventManager<>::Instance()->Registe(Eu_Event::OnMoneyChange,
                                                {this, &MoneyAndLevel::Money});
        td::EventManager<>::Instance()->Registe(Eu_Event::OnAtkLvChange,
                                                {this, &MoneyAndLevel::Level});
    }
    std::vector<std::string> heard;

private:
    void Money() { heard.push_back("money"); }
    void Level() { heard.push_back("level"); }
};

TEST(ProgressRules, EachLevelBoughtMakesTheNextOneDearer) {
    BalanceFixture fixture;
    SaveData& save = fixture.Save();
    EXPECT_EQ(fixture.Config().GetAtkUpgradeCost(), 500);
    EXPECT_EQ(fixture.Config().GetMagicUpgradeCost(), 500);
    fixture.Set({{Eu_FX::Money, 500}});
    const MoneyAndLevel announced;

    EXPECT_TRUE(save.TryUpgradeAtkLv());
    EXPECT_EQ(save.GetInt(Eu_FX::Money), 0);
    EXPECT_EQ(save.GetInt(Eu_FX::AtkLv), 2);
    EXPECT_EQ(fixture.Config().GetAtkUpgradeCost(), 1000);
    EXPECT_THAT(announced.heard, ElementsAre("money", "level")) << "coins are written first";

    fixture.Set({{Eu_FX::Money, 999}});
    EXPECT_FALSE(save.TryUpgradeAtkLv());
    EXPECT_EQ(save.GetInt(Eu_FX::Money), 999) << "a failed purchase changes nothing";
    EXPECT_EQ(save.GetInt(Eu_FX::AtkLv), 2);

    save.UpgradeAtkLv(fixture.Config().GetADUpgradeLv());
    EXPECT_EQ(save.GetInt(Eu_FX::AtkLv), 6) << "an ad's levels are free";
    EXPECT_EQ(save.GetInt(Eu_FX::Money), 999);
}

TEST(ProgressRules, TheUpgradeOnOfferIsTheCheaperOneThePlayerCanAfford) {
    struct Case {
        int level;
        int atkLv;
        int skillLv;
        int money;
        int offered;
    };
    const Case cases[] = {
        {1, 1, 1, 10000, 0}, // the first stage offers nothing
        {3, 1, 1, 600, 1},   // before skills, only the crossbow
        {3, 2, 1, 600, 0},   // ... and the cheaper magic does not count yet
        {5, 2, 1, 600, 2},   // magic is cheaper
        {5, 1, 1, 500, 1},   // a tie goes to the crossbow
        {5, 2, 1, 499, 0},   {5, 1, 3, 400, 0},
    };
    for (const Case& c : cases) {
        BalanceFixture fixture;
        fixture.Set({{Eu_FX::Level, c.level},
                     {Eu_FX::AtkLv, c.atkLv},
                     {Eu_FX::SkillLv, c.skillLv},
                     {Eu_FX::Money, c.money}});
        EXPECT_EQ(fixture.Config().ChcekUpgrade(), c.offered)
            << "level " << c.level << ", prices " << c.atkLv * 500 << "/" << c.skillLv * 500
            << ", coins " << c.money;
    }
}

TEST(ProgressRules, AWonStagePaysAboutTheCheaperUpgrade) {
    std::set<int> rewards;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        BalanceFixture fixture(seed);
        fixture.Config().OnTeachStart();
        rewards.insert(fixture.Config().GetNormalRewardWithRandom());
    }
    EXPECT_EQ(*rewards.begin(), 500);
    EXPECT_EQ(*rewards.rbegin(), 549);
    EXPECT_GT(rewards.size(), 40u) << "the random part is drawn evenly";
}

TEST(ProgressRules, TheAdBonusCountsHowManyRewardsFourUpgradesCost) {
    struct Case {
        int atkLv;
        int skillLv;
        int random;
        int bonus;
    };
    const Case cases[] = {
        {1, 1, 0, 6},  // 500 + 500 + 1000 + 1000 over 500
        {1, 1, 49, 5}, // 3000 / 549 = 5.46
        {3, 1, 0, 9},  // magic 500 + 1000, the crossbow's 1500 on the tie, magic 1500: 4500
    };
    for (const Case& c : cases) {
        BalanceFixture fixture;
        fixture.Set({{Eu_FX::AtkLv, c.atkLv}, {Eu_FX::SkillLv, c.skillLv}});
        fixture.Config().random = c.random;
        EXPECT_EQ(fixture.Config().GetADRewardMaxBonus(), c.bonus) << c.atkLv << "/" << c.skillLv;
    }
}

TEST(ProgressRules, AnEasyWinMakesTheNextStagesHarderAndNothingElseDoes) {
    struct Case {
        float wall;
        bool harder;
    };
    const Case cases[] = {
        {1.0f, true}, {0.9f, true}, {13.0f / 14, true}, {0.89f, false}, {0.5f, false}};
    for (const Case& c : cases) {
        BalanceFixture fixture;
        fixture.Set({{Eu_FX::Level, 5}});
        const int step = fixture.Config().HpDiff_Change;
        fixture.Save().OnStageWin(c.wall);
        SaveData& save = fixture.Save();
        EXPECT_EQ(save.GetInt(Eu_FX::LevelExpectHP), 17550 + (c.harder ? step : 0)) << c.wall;
        EXPECT_EQ(save.GetInt(Eu_FX::Diff_MoveSpeed), c.harder ? 1008 : 990) << c.wall;
        EXPECT_EQ(save.GetInt(Eu_FX::Diff_RoundInterval), c.harder ? 870 : 880) << c.wall;
        EXPECT_EQ(save.GetInt(Eu_FX::Level), 6);
        EXPECT_EQ(save.GetInt(Eu_FX::ExpectMaxLevel), 2);
    }
}

TEST(ProgressRules, DifficultyStopsAtItsBounds) {
    BalanceFixture fixture;
    fixture.Set({{Eu_FX::Level, 60},
                 {Eu_FX::LevelExpectHP, 79000},
                 {Eu_FX::Diff_MoveSpeed, 1590},
                 {Eu_FX::Diff_RoundInterval, 405}});
    fixture.Save().OnStageWin(1);
    SaveData& save = fixture.Save();
    EXPECT_EQ(save.GetInt(Eu_FX::LevelExpectHP), 80000);
    EXPECT_EQ(save.GetInt(Eu_FX::Diff_MoveSpeed), 1600);
    EXPECT_EQ(save.GetInt(Eu_FX::Diff_RoundInterval), 400);
    fixture.Save().OnStageWin(1);
    EXPECT_EQ(save.GetInt(Eu_FX::LevelExpectHP), 80000);
    EXPECT_EQ(save.GetInt(Eu_FX::Diff_MoveSpeed), 1600);
    EXPECT_EQ(save.GetInt(Eu_FX::Diff_RoundInterval), 400);
}

TEST(ProgressRules, ANormalWinCountsDownTheBoughtStagesAndALessonDoesNot) {
    for (const int level : {5, 4}) {
        BalanceFixture fixture;
        fixture.Set(
            {{Eu_FX::Level, level}, {Eu_FX::BuffAutoShootTime, 2}, {Eu_FX::FastGem_VaildLevel, 1}});
        fixture.Save().OnStageWin(1);
        const bool lesson = level == 4;
        SaveData& save = fixture.Save();
        EXPECT_EQ(save.GetInt(Eu_FX::BuffAutoShootTime), lesson ? 2 : 1) << level;
        EXPECT_EQ(save.GetInt(Eu_FX::FastGem_VaildLevel), lesson ? 1 : 0) << level;
        EXPECT_EQ(save.GetInt(Eu_FX::LevelExpectHP),
                  lesson ? 17550 : 17550 + fixture.Config().HpDiff_Change);
        EXPECT_EQ(save.GetInt(Eu_FX::Level), level + 1) << "a lesson won moves on too";
        EXPECT_TRUE(save.IsAutoShootEnable()) << level;
    }
}

TEST(ProgressRules, AutomaticShootingIsOnWhileBoughtOrForGoodAfterEnoughAds) {
    BalanceFixture fixture;
    SaveData& save = fixture.Save();
    EXPECT_FALSE(save.IsAutoShootEnable());
    fixture.Set({{Eu_FX::BuffAutoShootTime, 1}});
    EXPECT_TRUE(save.IsAutoShootEnable());
    fixture.Set(
        {{Eu_FX::BuffAutoShootTime, 0},
         {Eu_FX::AutoShootEnableTimes, fixture.Config().AutoShoot_ForverUnlockTimes() - 1}});
    EXPECT_FALSE(save.IsAutoShootEnable());
    fixture.Set({{Eu_FX::AutoShootEnableTimes, fixture.Config().AutoShoot_ForverUnlockTimes()}});
    EXPECT_TRUE(save.IsAutoShootEnable());
}

// The lightning's first gem step comes when the skill level reaches 6, and the next threshold
// is where the player is expected to be by stage 17.
TEST(ProgressRules, WritingTheSkillLevelTakesTheNextGemStepAtItsThreshold) {
    BalanceFixture fixture;
    SaveData& save = fixture.Save();
    fixture.Set({{Eu_FX::SkillLv, 4}, {Eu_FX::Level, 6}});
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_Step), 0);
    save.UpgradeSkillLv(1);
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_Step), 0) << "5 is below the threshold 6";
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_NextUpgradeMagicLv), 6);

    save.UpgradeSkillLv(1);
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_Step), 1);
    EXPECT_EQ(fixture.Config().GetMagicGemLv(td::Eu_SkillName::Lightning), 2);
    // No coins; eleven stages to stage 17 at prices 500 (crossbow) and 3000 (magic): the
    // crossbow is cheaper for six of them, then magic and crossbow take turns.
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_NextUpgradeMagicLv), 6 + 3);
}

TEST(ProgressRules, OneSkillLevelWriteTakesAtMostOneGemStep) {
    BalanceFixture fixture;
    SaveData& save = fixture.Save();
    save.UpgradeSkillLv(100);
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_Step), 1);
    save.SetString(Eu_FX::SkillLv, "200", true);
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_Step), 1) << "a quiet write takes no step";
    save.UpgradeSkillLv(0);
    EXPECT_EQ(save.GetInt(Eu_FX::MagicGemLv_Step), 2);
}

TEST(ProgressRules, TheNextGemThresholdProjectsTheCheaperUpgradesToTheStepsStage) {
    struct Case {
        int money;
        int level;
        int atkLv;
        int skillLv;
        int step;
        int threshold;
    };
    const Case cases[] = {
        // Stage 12 step, at stage 2 with nothing: ten stages, prices 500/500 take turns from the
        // crossbow: five magic levels.
        {0, 2, 1, 1, 0, 1 + 5},
        // 1500 coins buy the crossbow at 500 (it wins the tie), then magic at 500; the 500 left do
        // not buy the crossbow at 1000, and the one stage left buys it (a tie again).
        {1500, 11, 1, 1, 0, 1 + 1 + 0},
        // At or past the step's stage, two more levels are expected.
        {0, 12, 1, 1, 0, 1 + 2},
        // A fortune is counted as three levels bought now; after its 99 purchases magic is the
        // cheaper for two of the three stages to stage 33.
        {2000000000, 30, 1, 1, 5, 1 + 3 + 2},
        // No step left: the level stays.
        {0, 70, 1, 7, 20, 7},
    };
    for (const Case& c : cases) {
        BalanceFixture fixture;
        fixture.Set({{Eu_FX::Money, c.money},
                     {Eu_FX::Level, c.level},
                     {Eu_FX::AtkLv, c.atkLv},
                     {Eu_FX::SkillLv, c.skillLv},
                     {Eu_FX::MagicGemLv_Step, c.step}});
        EXPECT_EQ(fixture.Save().GetNextGemLvUpgradeMagicLv(), c.threshold)
            << c.money << " coins at stage " << c.level;
    }
}

} // namespace

// Levels far beyond any a player reaches (a save edited by hand, or from before the command line
// refused them) never make a price, a reward or a damage factor negative: they are read as the
// highest level the save allows, whose price an int holds with room to spare.
TEST(ProgressRules, LevelsBeyondAnyReachableOneNeverTurnAPriceNegative) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kHighestPrice = 500000000; // the price of the highest level the save allows
    struct Case {
        int atkLv;
        int skillLv;
        int atkPrice;
        int magicPrice;
    };
    const Case cases[] = {
        {1, 1, 500, 500},
        {1000000, 1000000, kHighestPrice, kHighestPrice},
        {4294967, 1, kHighestPrice, 500},
        {4294968, 4294968, kHighestPrice, kHighestPrice}, // a price an int could not hold
        {kMost, kMost, kHighestPrice, kHighestPrice},
    };
    for (const Case& c : cases) {
        BalanceFixture fixture;
        fixture.Set({{Eu_FX::AtkLv, c.atkLv}, {Eu_FX::SkillLv, c.skillLv}, {Eu_FX::Level, 60}});
        ConfigManager& config = fixture.Config();
        const std::string where = std::to_string(c.atkLv) + "/" + std::to_string(c.skillLv);
        EXPECT_EQ(config.GetAtkUpgradeCost(), c.atkPrice) << where;
        EXPECT_EQ(config.GetMagicUpgradeCost(), c.magicPrice) << where;
        fixture.StartStage();
        EXPECT_GE(config.GetNormalRewardWithRandom(), std::min(c.atkPrice, c.magicPrice)) << where;
        EXPECT_GE(config.GetADRewardMaxBonus(), 1) << where;
        EXPECT_GT(td::SkillManager::Instance()->GetSkillInfo(td::Eu_SkillName::Arrow)->damage, 0)
            << where;
        EXPECT_GE(fixture.Save().GetNextGemLvUpgradeMagicLv(),
                  std::min<std::int64_t>(c.skillLv, td::FXValueRule::kMostUpgradeLevel))
            << where;
    }
}
