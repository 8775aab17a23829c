#include "app/SkillCaster.h"

#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/SkillManager.h"
#include "battle/Tower.h"
#include "gamesupport/BattleFixture.h"

#include <gtest/gtest.h>

namespace {

using support::BattleFixture;
using td::Eu_EnemyType;
using td::Eu_SkillName;
using td::SkillCaster;
using td::Tower;

class SkillCasterTest : public testing::Test {
protected:
    SkillCasterTest() {
        td::BattleStage::Instance()->IsStageRunning = true;
        tower().LoadGemInfo(false);
        tower().OnStageStart();
        tower().GemStateList.clear();
        tower().ActiveGem(1);
    }

    static Tower& tower() { return *Tower::Instance(); }

    td::Enemy& Frozen(engine::Vector3 at) {
        td::Enemy& enemy = battle.Spawn(Eu_EnemyType::stone, at);
        enemy.SetForceIdle(true);
        return enemy;
    }

    BattleFixture battle;
};

TEST_F(SkillCasterTest, CastsOnceWhenAnEnemyHasWalkedIntoReach) {
    SkillCaster caster(battle.Game().GetEngine(), Eu_SkillName::Lightning);
    td::Enemy& enemy = Frozen({SkillCaster::kCastReachX + 2, 0, 0});
    battle.StepFrames(1);
    EXPECT_FALSE(caster.BeforeFrame()) << "still out of reach";
    EXPECT_TRUE(tower().IsGemVaild());
    enemy.MoveTo({SkillCaster::kCastReachX - 0.5f, 0, 0});
    battle.StepFrames(1);
    EXPECT_TRUE(caster.BeforeFrame());
    EXPECT_TRUE(tower().IsUsingSkill());
    EXPECT_FALSE(tower().IsGemVaild());
    EXPECT_FALSE(caster.BeforeFrame()) << "once only";
}

// The slash cuts only when the finger lifts, so its caster swipes the finger itself.
TEST_F(SkillCasterTest, AFingerSlashIsSwipedAcrossTheNearestEnemy) {
    SkillCaster caster(battle.Game().GetEngine(), Eu_SkillName::FingerSlash);
    EXPECT_FALSE(caster.NeedsAimBot());
    td::Enemy& enemy = Frozen({1, 0, 0});
    enemy.HP = enemy.Max_HP = 1'000'000;
    battle.StepFrames(1);
    for (int frame = 0; frame < 3 * SkillCaster::kSwipeHalfFrames; ++frame) {
        caster.BeforeFrame();
        battle.StepFrames(1);
    }
    EXPECT_EQ(1'000'000 - enemy.HP,
              td::SkillManager::Instance()->GetSkillInfo(Eu_SkillName::FingerSlash)->damage);
}

} // namespace
