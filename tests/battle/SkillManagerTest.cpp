/*
 * Checks how SkillManager turns the rows of a skill table and the levels in the save into one
 * record per skill. The fixture holds a save and at most one manager; a test sets levels in the
 * save, then builds a manager with Make or rebuilds its records, and reads them through
 * GetSkillInfo. Damage and parameters are fixed at that build, so the order of saving and building
 * matters. The coming gem upgrade is different: it follows the save with no rebuild between.
 */
#include "battle/SkillManager.h"

#include "persistence/SaveData.h"
#include "gamesupport/SaveFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using td::CFG_Skill;
using td::CFG_Skill_Data;
using td::Eu_FX;
using td::Eu_SkillFireType;
using td::Eu_SkillName;
using td::SkillManager;

// A row whose parameters name the skill and the gem level, so a test sees which level it got.
CFG_Skill_Data Row(Eu_SkillName skill, int fireType, int damage) {
    CFG_Skill_Data row;
    row.id = std::string(td::SkillName(skill));
    row.fireType = fireType;
    row.damage = damage;
    // The three texts differ by skill as well as level, so a record built from the wrong row shows
    // up too.
    row.param_lv1 = row.id + " lv1";
    row.param_lv2 = row.id + " lv2";
    row.param_lv3 = row.id + " lv3";
    return row;
}

CFG_Skill SmallTable() {
    CFG_Skill table;
    // Tests change rows by position: 0 is Arrow, 1 is Fire, 3 is RockSpear. Keep the order when
    // adding a row. Laser and WallHP must stay out, as a test needs skills without a record.
    table.dataList = {Row(Eu_SkillName::Arrow, 0, 390), Row(Eu_SkillName::Fire, 0, 700),
                      Row(Eu_SkillName::Lightning, 0, 700), Row(Eu_SkillName::RockSpear, 1, 1200),
                      Row(Eu_SkillName::SlowDown, 2, 0)};
    return table;
}

// The manager on a save of its own, made the way the boot makes it after login: on the save as
// it stands when it is made.
class SkillManagerTest : public testing::Test {
protected:
    td::SaveData& Save() { return saves.Save(); }

    SkillManager& Make(CFG_Skill table = SmallTable()) {
        // Called only for its effect: the save is asked for before the manager is built on it.
        Save();
        // emplace destroys the manager already held before it builds the new one, so references
        // and records from an earlier Make must not be used afterwards.
        manager.emplace(std::move(table));
        return *manager;
    }

    // Needs a manager from Make and a skill with a row in its table; for any other skill
    // GetSkillInfo gives null, which is dereferenced here.
    int DamageOf(Eu_SkillName skill) const { return manager->GetSkillInfo(skill)->damage; }

    support::SaveFixture saves;
    // Declared after the save, so it is destroyed first and never outlives it.
    std::optional<SkillManager> manager;
};

TEST_F(SkillManagerTest, EachRowBecomesTheRecordOfItsSkill) {
    CFG_Skill table = SmallTable();
    // The reference points into the table's list, so every change through it has to come before
    // the table is moved into Make.
    CFG_Skill_Data& fire = table.dataList[1];
    fire.canBeatBackBoss = true;
    fire.hitEff = "hitFire";
    fire.flashRate = 0.45f;
    fire.beatBackDis = 0.7f;
    fire.beatBackTime = 0.2f;
    // Set on another row than canBeatBackBoss, so that swapping the two flags, or copying one
    // row's flags to all, fails the checks below.
    table.dataList[3].antiSplit = true;

    SkillManager& skills = Make(std::move(table));

    EXPECT_EQ(SkillManager::Instance(), &skills);
    const td::SkillInfo& record = *skills.GetSkillInfo(Eu_SkillName::Fire);
    EXPECT_EQ(record.damage, 700);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.param, "Fire lv1");
    EXPECT_TRUE(record.canBeatBackBoss);
    EXPECT_FALSE(record.antiSplit);
    EXPECT_EQ(record.hitEff, "hitFire");
    EXPECT_FLOAT_EQ(record.flashRate, 0.45f);
    EXPECT_FLOAT_EQ(record.beatBackDis, 0.7f);
    EXPECT_FLOAT_EQ(record.beatBackTime, 0.2f);
    EXPECT_TRUE(skills.GetSkillInfo(Eu_SkillName::RockSpear)->antiSplit);
    EXPECT_FALSE(skills.GetSkillInfo(Eu_SkillName::RockSpear)->canBeatBackBoss);
}

// The table's 0 is the enumeration's Immediate, not its Appoint.
TEST_F(SkillManagerTest, FireTypeZeroIsImmediateAndAnyOtherIsAppoint) {
    // The table has fire types 0, 1 and 2, so a test for 1 alone would leave SlowDown with the
    // wrong type.
    const SkillManager& skills = Make();
    EXPECT_EQ(skills.GetSkillInfo(Eu_SkillName::Fire)->eu_SkillFireType,
              Eu_SkillFireType::Immediate);
    EXPECT_EQ(skills.GetSkillInfo(Eu_SkillName::RockSpear)->eu_SkillFireType,
              Eu_SkillFireType::Appoint);
    EXPECT_EQ(skills.GetSkillInfo(Eu_SkillName::SlowDown)->eu_SkillFireType,
              Eu_SkillFireType::Appoint);
}

// The crossbow grows with the attack level and every skill with the skill level, each from
// 0.99 by 0.01 a level up to its own cap.
TEST_F(SkillManagerTest, DamageCarriesTheFactorOfItsOwnLevel) {
    struct Case {
        int atkLv;
        int skillLv;
        float atkFactor;
        float magicFactor;
        int arrow;
        int fire;
    };
    // The factor is 0.99 + 0.01 × level. Attack level 2 gives 1.01, and 390 × 1.01 = 393.9 is cut
    // to 393, not rounded to 394. The attack cap of 1.2 is reached at level 21 and the skill cap
    // of 3 at level 201; level 200 still gives 2.99, so 700 becomes 2093.
    const Case cases[] = {
        {1, 1, 1.0f, 1.0f, 390, 700},    {2, 1, 1.01f, 1.0f, 393, 700},
        {21, 1, 1.2f, 1.0f, 468, 700},   {25, 1, 1.2f, 1.0f, 468, 700}, // capped
        {1, 51, 1.0f, 1.5f, 390, 1050},  {1, 200, 1.0f, 2.99f, 390, 2093},
        {1, 201, 1.0f, 3.0f, 390, 2100}, {1, 500, 1.0f, 3.0f, 390, 2100}, // capped
    };
    for (const Case& c : cases) {
        // Both levels are written in each case, since the save is shared by the whole loop and
        // would keep the last case's values.
        Save().SetInt(Eu_FX::AtkLv, c.atkLv);
        Save().SetInt(Eu_FX::SkillLv, c.skillLv);
        const SkillManager& skills = Make();
        const std::string where =
            "AtkLv " + std::to_string(c.atkLv) + ", SkillLv " + std::to_string(c.skillLv);
        EXPECT_FLOAT_EQ(skills.AtkFactor(), c.atkFactor) << where;
        EXPECT_FLOAT_EQ(skills.MagicFactor(), c.magicFactor) << where;
        EXPECT_EQ(DamageOf(Eu_SkillName::Arrow), c.arrow) << where;
        EXPECT_EQ(DamageOf(Eu_SkillName::Fire), c.fire) << where;
    }
}

// The factor and the damage are floats when they are multiplied: 1.01f × 300 is 303 as a
// float, but 302.99… if the product were taken in double.
TEST_F(SkillManagerTest, TheDamageIsCutAfterAFloatProduct) {
    Save().SetInt(Eu_FX::AtkLv, 2);
    CFG_Skill table = SmallTable();
    // The usual 390 would not tell the two products apart, as 393.9 is cut to 393 either way. With
    // 300 the product lies so close to a whole number that float rounding decides between 303 and
    // 302.
    table.dataList[0].damage = 300;
    Make(std::move(table));
    EXPECT_EQ(DamageOf(Eu_SkillName::Arrow), 303);
}

TEST_F(SkillManagerTest, ATutorialStageUsesTheTablesOwnDamage) {
    // Both levels give their factor's cap, so any scaling left over in the tutorial stage would
    // show clearly in the damage.
    Save().SetInt(Eu_FX::AtkLv, 25);
    Save().SetInt(Eu_FX::SkillLv, 201);
    SkillManager& skills = Make();

    skills.OnStageStart_Teach();
    EXPECT_EQ(DamageOf(Eu_SkillName::Arrow), 390);
    EXPECT_EQ(DamageOf(Eu_SkillName::Fire), 700);
    EXPECT_FLOAT_EQ(skills.MagicFactor(), 1);

    // The save has not changed since Make: the same manager must go back to the saved levels by
    // itself, 390 × 1.2 = 468 and 700 × 3 = 2100.
    skills.OnStageStart();
    EXPECT_EQ(DamageOf(Eu_SkillName::Arrow), 468) << "the next normal stage scales again";
    EXPECT_EQ(DamageOf(Eu_SkillName::Fire), 2100);
}

// A record is made when the manager rebuilds, so an upgrade shows from the next rebuild on.
TEST_F(SkillManagerTest, ARebuildAfterASkillUpgradeGivesTheNewDamage) {
    SkillManager& skills = Make();
    Save().SetInt(Eu_FX::SkillLv, 51);
    // Writing the save alone leaves the record as it was built, at skill level 1.
    EXPECT_EQ(DamageOf(Eu_SkillName::Fire), 700);

    skills.LoadSkillInfo(false);
    EXPECT_EQ(DamageOf(Eu_SkillName::Fire), 1050);
    EXPECT_EQ(DamageOf(Eu_SkillName::Arrow), 390) << "the crossbow has its own level";
}

// Lightning reaches gem level 2 at step 0 and level 3 at step 4; the rock spear level 2 at
// step 1.
TEST_F(SkillManagerTest, TheGemLevelReachedPicksTheParameters) {
    struct Case {
        int stepsTaken;
        Eu_SkillName skill;
        int level;
        const char* param;
    };
    // The saved number counts the steps taken, so step 0 is done once it reads 1, and step 4 once
    // it reads 5. Fire stays at level 1 after five steps because none of those raises it.
    const Case cases[] = {
        {0, Eu_SkillName::Lightning, 1, "Lightning lv1"},
        {1, Eu_SkillName::Lightning, 2, "Lightning lv2"},
        {1, Eu_SkillName::RockSpear, 1, "RockSpear lv1"},
        {5, Eu_SkillName::Lightning, 3, "Lightning lv3"},
        {5, Eu_SkillName::RockSpear, 2, "RockSpear lv2"},
        {5, Eu_SkillName::Fire, 1, "Fire lv1"},
        {20, Eu_SkillName::SlowDown, 3, "SlowDown lv3"},
    };
    SkillManager& skills = Make();
    for (const Case& c : cases) {
        Save().SetInt(Eu_FX::MagicGemLv_Step, c.stepsTaken);
        skills.LoadSkillInfo(false);
        // Fetched again after each rebuild, because that is when the record for the new step count
        // is made.
        const td::SkillInfo& record = *skills.GetSkillInfo(c.skill);
        EXPECT_EQ(record.level, c.level) << c.param;
        EXPECT_EQ(record.param, c.param);
    }
}

TEST_F(SkillManagerTest, ASkillWithoutARecordIsReportedWithTheCallersStack) {
    const SkillManager& skills = Make();
    const std::string mark = "SkillManager.GetSkillInfo出错，WallHP，为空，";

    EXPECT_EQ(skills.GetSkillInfo(Eu_SkillName::WallHP), nullptr);
    EXPECT_EQ(skills.GetSkillInfo(Eu_SkillName::Laser), nullptr) << "no row in this table";

    const std::vector<std::string> marks = saves.GetLog().Messages(engine::LogType::Warning);
    // Exactly two: each failed lookup warns once, and building the manager from a table without
    // these skills adds no warning. The stack's text varies, so only the start of each message is
    // compared.
    ASSERT_EQ(marks.size(), 2u);
    ASSERT_TRUE(marks[0].starts_with(mark)) << marks[0];
    EXPECT_GT(marks[0].size(), mark.size()) << "the stack follows";
    EXPECT_TRUE(marks[1].starts_with("SkillManager.GetSkillInfo出错，Laser，为空，")) << marks[1];
}

// The upgrade button shows which gem grows next and at which skill level.
TEST_F(SkillManagerTest, TheNextUpgradeIsTheComingGemLevelStep) {
    const SkillManager& skills = Make();
    struct Expected {
        int step;
        int threshold;
        std::optional<SkillManager::NextUpgradeSkillInfo> next;
    };
    const auto at = [](Eu_SkillName skill, int magicLevel, int gemLevel) {
        return SkillManager::NextUpgradeSkillInfo{static_cast<int>(skill), magicLevel, gemLevel};
    };
    // Here the saved step is the index of the next one to take. At 4 the coming step is
    // Lightning's level 3, the one the gem level test sees done at 5. Step 19 is the last, so from
    // 20 on there is no upgrade, whatever threshold the save still holds.
    const Expected cases[] = {
        {0, 6, at(Eu_SkillName::Lightning, 6, 2)},
        {4, 23, at(Eu_SkillName::Lightning, 23, 3)},
        {19, 80, at(Eu_SkillName::SlowDown, 80, 3)},
        {20, 80, std::nullopt},
        {25, 80, std::nullopt},
    };
    // Has to come before the loop, which overwrites this value.
    EXPECT_EQ(Save().GetInt(Eu_FX::MagicGemLv_NextUpgradeMagicLv), 6) << "the save's default";
    for (const Expected& c : cases) {
        Save().SetInt(Eu_FX::MagicGemLv_Step, c.step);
        Save().SetInt(Eu_FX::MagicGemLv_NextUpgradeMagicLv, c.threshold);
        const auto next = skills.GetNextUpgradeSkill();
        // Stops the test on a mismatch, so past the next line both optionals hold a value and can
        // be read.
        ASSERT_EQ(next.has_value(), c.next.has_value()) << "step " << c.step;
        if (!next) continue;
        EXPECT_EQ(next->skillID, c.next->skillID) << "step " << c.step;
        EXPECT_EQ(next->magicLevel, c.next->magicLevel) << "step " << c.step;
        EXPECT_EQ(next->skillLevel, c.next->skillLevel) << "step " << c.step;
    }
}

} // namespace
