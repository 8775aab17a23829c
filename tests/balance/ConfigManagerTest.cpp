/*
 * Checks the balance numbers that follow from a saved game: lessons, unlocks, rounds, volleys,
 * cool-downs, gem levels and enemy speed. Most tests change the save through a BalanceFixture and
 * ask the same ConfigManager again, so an answer kept from an earlier value would fail. The
 * test-group test fills the raw store before opening a SaveFixture, and the gem effect test needs
 * no save. Expected values are spelled out, so a change to the shipped balance must be made here
 * too.
 */
#include "balance/ConfigManager.h"

#include "battle/SkillManager.h"
#include "gamesupport/BalanceFixture.h"
#include "gamesupport/SaveFixture.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"
#include "persistence/Tool_RunTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using support::BalanceFixture;
using td::ConfigManager;
using td::Eu_FX;
using td::Eu_SkillName;
using testing::ElementsAre;
using testing::IsEmpty;

// What the stage level alone decides: the lessons, the unlocked skills and kinds, the rounds.
TEST(ConfigManager, TheStageLevelDecidesLessonsUnlocksAndRounds) {
    // nextUnlock is the level that opens the next skill, or kNoUnlockLeft once none remains;
    // newKind is -1 where no enemy kind is introduced.
    struct Case {
        int level;
        int teachSkill;
        std::size_t skills;
        std::size_t kinds;
        int nextUnlock;
        int rounds;
        int newKind;
    };
    using enum Eu_SkillName;
    const int normal = -1;
    // Rows stand on both sides of a change. From level 7 to 8 the skills go from 1 to 2, the next
    // unlock moves from 8 to 13 and the rounds rise to 2. Kinds open on levels of their own: 12
    // brings a new kind but no lesson.
    const Case cases[] = {
        {1, static_cast<int>(Arrow), 0, 3, 4, 1, -1},
        {2, normal, 0, 3, 4, 1, -1},
        {3, normal, 0, 3, 4, 1, -1},
        {4, static_cast<int>(Lightning), 1, 3, 8, 1, -1},
        {7, normal, 1, 3, 8, 1, -1},
        {8, static_cast<int>(RockSpear), 2, 3, 13, 2, -1},
        {12, normal, 2, 4, 13, 2, 7},
        {13, static_cast<int>(Tracer), 3, 4, 18, 3, -1},
        {45, normal, 8, 10, 47, 3, 8},
        {53, static_cast<int>(SlowDown), 10, 10, ConfigManager::kNoUnlockLeft, 3, -1},
        {54, normal, 10, 10, ConfigManager::kNoUnlockLeft, 3, -1},
        {100, normal, 10, 10, ConfigManager::kNoUnlockLeft, 3, -1},
    };
    BalanceFixture fixture;
    const ConfigManager& config = fixture.Config();
    for (const Case& c : cases) {
        fixture.Set({{Eu_FX::Level, c.level}});
        EXPECT_EQ(config.GetTeachSkillID(), c.teachSkill) << "level " << c.level;
        EXPECT_EQ(config.IsTeachLevel(), c.teachSkill != normal) << "level " << c.level;
        EXPECT_EQ(config.GetUnlockedMagicArray().size(), c.skills) << "level " << c.level;
        EXPECT_EQ(config.GetGemNum(), c.skills > 0 ? 1 : 0) << "level " << c.level;
        EXPECT_EQ(config.GetUnlockedEnemyArray().size(), c.kinds) << "level " << c.level;
        EXPECT_EQ(config.GetNextUnlockSkillLevel(), c.nextUnlock) << "level " << c.level;
        EXPECT_EQ(config.GetMaxRound(), c.rounds) << "level " << c.level;
        EXPECT_EQ(config.GetNewEnemyID(), c.newKind) << "level " << c.level;
    }
}

TEST(ConfigManager, UnlocksGrowInTheirOrderAndTheLessonsTeachTheNewestSkill) {
    BalanceFixture fixture;
    const ConfigManager& config = fixture.Config();
    fixture.Set({{Eu_FX::Level, 8}});
    EXPECT_THAT(config.GetUnlockedMagicArray(),
                ElementsAre(Eu_SkillName::Lightning, Eu_SkillName::RockSpear));
    using enum td::Eu_EnemyType;
    EXPECT_THAT(config.GetUnlockedEnemyArray(), ElementsAre(slm, wolf, tree));
    fixture.Set({{Eu_FX::Level, 17}});
    EXPECT_THAT(config.GetUnlockedEnemyArray(), ElementsAre(slm, wolf, tree, boom, lancer));
    EXPECT_EQ(config.GetUnlockMagicUpgradeLevel(), 5);

    // Walking through all the levels, not just the listed ones, also catches a stray lesson
    // between them. Going on to 60 shows that none follows within seven levels of the last one at
    // 53.
    std::vector<int> lessons;
    for (int level = 1; level <= 60; ++level) {
        fixture.Set({{Eu_FX::Level, level}});
        if (config.IsTeachLevel()) lessons.push_back(level);
    }
    EXPECT_THAT(lessons, ElementsAre(1, 4, 8, 13, 18, 23, 29, 35, 41, 47, 53));
}

TEST(ConfigManager, TheAttackLevelPicksTheCrossbowLevelInForceAndTheNextOne) {
    struct Case {
        int atkLv;
        int shootNum;
        std::optional<int> nextFrom;
    };
    // Rows straddle the thresholds at 8 and 32: level 7 still shoots one arrow, 8 shoots two. An
    // empty nextFrom means the last crossbow level is in force.
    const Case cases[] = {{1, 1, 8}, {7, 1, 8}, {8, 2, 16}, {31, 4, 32}, {32, 5, {}}, {40, 5, {}}};
    BalanceFixture fixture;
    for (const Case& c : cases) {
        fixture.Set({{Eu_FX::AtkLv, c.atkLv}});
        EXPECT_EQ(fixture.Config().GetAttackConfig()->ShootNum, c.shootNum) << c.atkLv;
        const std::optional<td::AttackConfig> next = fixture.Config().GetNextAtkLvAttackConfig();
        EXPECT_EQ(next ? std::optional(next->AtkLv) : std::nullopt, c.nextFrom) << c.atkLv;
    }
    fixture.Set({{Eu_FX::AtkLv, 0}});
    EXPECT_EQ(fixture.Config().GetAttackConfig()->ShootNum, 1) << "a level below the first is it";
}

// One shot is every arrow of the volley, each at its share of the scaled arrow damage.
TEST(ConfigManager, OneShotCountsEveryArrowOfTheVolley) {
    BalanceFixture fixture;
    const int arrow = 300; // the shipped table's crossbow damage
    struct Case {
        int atkLv;
        int damage;
    };
    // Each arrow is scaled in whole numbers before the volley's share is taken, and changing that
    // order can change the last point. At level 8, 300 * 1070 / 1000 is 321, two arrows make 642,
    // and 0.525 of that is 337.05, cut to 337.
    const Case cases[] = {
        {1, arrow},                                                  // factor 1.0, one arrow
        {8, static_cast<int>(0.525f * (2 * (arrow * 1070 / 1000)))}, // factor 1.07, two arrows
        {40, static_cast<int>(0.24f * (5 * (arrow * 1200 / 1000)))}, // capped factor, five arrows
    };
    for (const Case& c : cases) {
        fixture.Set({{Eu_FX::AtkLv, c.atkLv}});
        // The stage start comes after the attack level is set and before the shot is measured, so
        // that the skill manager starts its stage with this row's level.
        td::SkillManager::Instance()->OnStageStart();
        EXPECT_EQ(fixture.Config().GetOneShootDamage(), c.damage) << "attack level " << c.atkLv;
    }
}

TEST(ConfigManager, GemsChargeFasterInLessonsAndWithTheFastGem) {
    BalanceFixture fixture;
    const ConfigManager& config = fixture.Config();
    // Level 4 is a lesson, so a gem charges in 1 instead of the 5 seen at level 5. The support
    // skills' time drops to 1 only when the argument is true.
    fixture.Set({{Eu_FX::Level, 4}});
    EXPECT_EQ(config.GemCoolDownTime(), 1);
    EXPECT_FLOAT_EQ(config.GetSupportSkillCoolDownTime(true), 1);
    EXPECT_FLOAT_EQ(config.GetSupportSkillCoolDownTime(false), 7.5f)
        << "a lesson explains the cool-down of the stages after it";
    fixture.Set({{Eu_FX::Level, 5}});
    EXPECT_EQ(config.GemCoolDownTime(), 5);
    EXPECT_FLOAT_EQ(config.GetSupportSkillCoolDownTime(false), 7.5f);
    fixture.Set({{Eu_FX::FastGem_VaildLevel, 2}});
    EXPECT_EQ(config.GemCoolDownTime(), 3);
    // The first value goes back to 0 so that only the ads watched can bring the 3. The count
    // needed comes from the config because it differs between test groups.
    fixture.Set({{Eu_FX::FastGem_VaildLevel, 0},
                 {Eu_FX::UnlockMagicGemADWtachedTimes, config.FastGem_ForverUnlockTimes()}});
    EXPECT_EQ(config.GemCoolDownTime(), 3) << "enough ads watched keep it for good";
    // Going from 5 to 3 saves 2 parts in 5, which is the 40% shown.
    EXPECT_EQ(config.ExGemValue(), "40%");
}

TEST(ConfigManager, ThreeValuesDependOnTheTestGroup) {
    struct Case {
        const char* group;
        int hpStep;
        int showRateStage;
        int foreverTimes;
    };
    const Case cases[] = {
        {"no_welfare", 1300, 17, 3},    {"ug_mm_0", 1400, 10, 3},
        {"ug_mm_1", 1400, 11, 3},       {"ug_mm_2", 1400, 12, 3},
        {"ug_mm_as_fg_0", 1600, 17, 4}, {"ug_mm_as_fg_1", 1600, 17, 4},
        {"ug_mm_as_fg_2", 1600, 18, 4},
    };
    for (const Case& c : cases) {
        // Each group gets a new save, since the group must be in the store before Open. Writing to
        // the store directly means the test has to put the key and the value into their stored
        // forms itself, with KeyOf and ToFX.
        support::SaveFixture fixture;
        fixture.Store().SetString(fixture.KeyOf("TestVer_543jk5hjk24"),
                                  td::Tool_RunTime::ToFX(c.group));
        fixture.Open();
        const ConfigManager& config = *ConfigManager::Instance();
        EXPECT_EQ(config.HpDiff_Change, c.hpStep) << c.group;
        EXPECT_EQ(config.ShowRateStage(), c.showRateStage) << c.group;
        EXPECT_EQ(config.AutoShoot_ForverUnlockTimes(), c.foreverTimes) << c.group;
        EXPECT_EQ(config.FastGem_ForverUnlockTimes(), c.foreverTimes) << c.group;
    }
}

// Steps 0 and 4 both raise the lightning; the later one wins.
TEST(ConfigManager, GemLevelsFollowTheStepsTaken) {
    BalanceFixture fixture;
    const ConfigManager& config = fixture.Config();
    // A step of n means that entries 0 to n - 1 have been taken and entry n is the current one. At
    // step 0 the lightning is therefore still at level 1 and is the next to rise.
    EXPECT_EQ(config.GetDefaultMagicGemLv(), 6);
    EXPECT_EQ(config.GetMagicGemLv(Eu_SkillName::Lightning), 1);
    EXPECT_EQ(config.GetCurMagicGemLvCFG()->skillName, Eu_SkillName::Lightning);

    fixture.Set({{Eu_FX::MagicGemLv_Step, 1}});
    EXPECT_EQ(config.GetMagicGemLv(Eu_SkillName::Lightning), 2);
    // Entries 0 to 4 now count, so the lightning has had both its raises, while the fire has had
    // none.
    fixture.Set({{Eu_FX::MagicGemLv_Step, 5}});
    EXPECT_EQ(config.GetMagicGemLv(Eu_SkillName::Lightning), 3);
    EXPECT_EQ(config.GetMagicGemLv(Eu_SkillName::Fire), 1);
    EXPECT_EQ(config.GetCurMagicGemLvCFG()->ExpectGameLevel, 33);

    fixture.Set({{Eu_FX::MagicGemLv_Step, 20}});
    EXPECT_EQ(config.GetMagicGemLv(Eu_SkillName::SlowDown), 3);
    EXPECT_EQ(config.GetCurMagicGemLvCFG(), std::nullopt);
    fixture.Set({{Eu_FX::MagicGemLv_Step, 99}});
    EXPECT_EQ(config.GetMagicGemLv(Eu_SkillName::Fire), 3) << "a step past the end counts all";
}

TEST(ConfigManager, GemLevelEffectsAreShownForLevelsTwoAndThreeOfTheTenSkills) {
    const td::GemLevelEffect lightning =
        ConfigManager::GetSkillGemLevelEffect(Eu_SkillName::Lightning, 3);
    EXPECT_EQ(lightning.label, td::Eu_TextID::lightingNum);
    EXPECT_EQ(lightning.value, "<color=#229944>6</color>");
    const td::GemLevelEffect fire = ConfigManager::GetSkillGemLevelEffect(Eu_SkillName::Fire, 2);
    EXPECT_EQ(fire.label, td::Eu_TextID::range);
    EXPECT_EQ(fire.value, "<color=#229944>+20%</color>");

    // Arrow and WallHP come with a level that would be shown, but are not among the ten skills;
    // Fire is one of them, but 1 and 4 lie just outside its shown levels.
    const std::pair<Eu_SkillName, int> nothingShown[] = {{Eu_SkillName::Arrow, 2},
                                                         {Eu_SkillName::Fire, 1},
                                                         {Eu_SkillName::Fire, 4},
                                                         {Eu_SkillName::WallHP, 3}};
    for (const auto& [skill, level] : nothingShown) {
        const td::GemLevelEffect effect = ConfigManager::GetSkillGemLevelEffect(skill, level);
        EXPECT_EQ(effect.label, std::nullopt) << td::SkillName(skill) << " " << level;
        EXPECT_THAT(effect.value, IsEmpty());
    }
}

TEST(ConfigManager, TheEnemiesSpeedFactorIsTheStoredDifficultyInThousandths) {
    BalanceFixture fixture;
    // Before the test sets a difficulty, the factor is 0.99, or 990 thousandths.
    EXPECT_FLOAT_EQ(fixture.Config().GetEnemyMoveSpeedRate(), 0.99f);
    fixture.Set({{Eu_FX::Diff_MoveSpeed, 1600}});
    EXPECT_FLOAT_EQ(fixture.Config().GetEnemyMoveSpeedRate(), 1.6f);
}

} // namespace
