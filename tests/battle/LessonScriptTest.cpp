#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "battle/UIFinger.h"
#include "core/EventManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "gamesupport/HudFixture.h"
#include "windows/UI_Main.h"
#include "windows/UI_TipsSupportSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using support::HudFixture;
using td::Eu_SkillName;
using td::FingerState;

constexpr float kNear = 0.01f;
constexpr int kFirstLesson = 1;
constexpr int kLightningLesson = 4;
constexpr int kRockSpearLesson = 8;
constexpr int kFireLesson = 41;
constexpr int kArcaneWallLesson = 47;

td::UIFinger& Finger() {
    return *td::UIFinger::Get();
}

bool FingerShown() {
    return Finger().GetGameObject().ActiveSelf();
}

std::vector<td::Enemy*> Enemies() {
    return td::EnemyManager::Instance()->AllEnemies();
}

bool AllStopped() {
    return std::ranges::all_of(Enemies(),
                               [](const td::Enemy* enemy) { return enemy->isForceIdle; });
}

// Steps until every enemy stands still, for at most `seconds`.
void WalkIn(HudFixture& stage, double seconds) {
    for (double waited = 0; waited < seconds && !AllStopped(); waited += 0.1) {
        stage.Battle().StepSeconds(0.1);
    }
}

void UseSkill(Eu_SkillName skill) {
    td::EventManager<Eu_SkillName>::Instance()->Fire(td::Eu_Event::OnUseSkill, skill);
}

// The crossbow lesson's two slimes walk in on lane 2 until the farther is 5.5 from the wall, and
// stand there with the finger on the nearer one; a shot by hand sets them walking again.
TEST(LessonScript, TheFirstLessonStopsItsSlimesThenAShotWakesThem) {
    HudFixture stage(kFirstLesson);
    WalkIn(stage, 10);
    ASSERT_EQ(Enemies().size(), 2u);
    ASSERT_TRUE(AllStopped());
    const float farthest =
        std::ranges::max(Enemies(), {}, [](const td::Enemy* enemy) { return enemy->StandsAt().x; })
            ->StandsAt()
            .x;
    EXPECT_NEAR(farthest, td::SpawnManager::kTeachWaitDistance, 0.05f);
    for (const td::Enemy* enemy : Enemies()) EXPECT_EQ(enemy->myLayer, 2);
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(Finger().State(), FingerState::OnEnemyAuto);
    EXPECT_EQ(Finger().TargetEnemy(), td::EnemyManager::Instance()->GetEnemy_NearestFromGoal());

    stage.Game().PointerDown(HudFixture::OnScreen(Finger().TargetEnemy()->StandsAt()));
    stage.Battle().StepSeconds(1);
    stage.Game().PointerUp();
    EXPECT_FALSE(AllStopped()) << "the hit woke them";
}

// The fire lesson lets its sixteen slimes come all the way to their attack line, in reach of the
// short fire stream, before it stops them.
TEST(LessonScript, TheFireLessonWaitsForItsSlimesAtTheirAttackLine) {
    HudFixture stage(kFireLesson);
    WalkIn(stage, 30);
    ASSERT_EQ(Enemies().size(), 16u);
    ASSERT_TRUE(AllStopped());
    const auto walkedFarthest =
        std::ranges::max(Enemies(), {}, [](const td::Enemy* enemy) { return enemy->StandsAt().x; });
    EXPECT_NEAR(walkedFarthest->StandsAt().x, walkedFarthest->cfg.attackDistance, 0.05f);
    EXPECT_EQ(Finger().State(), FingerState::OnImmediateSkill);
}

// The rock spear's finger drags onto the slime in the middle of the group, spawned first; once
// that one is dead, the finger shown again aims at the enemy nearest the wall.
TEST(LessonScript, TheRockSpearIsAimedAtTheMiddleSlimeThenAtTheNearest) {
    HudFixture stage(kRockSpearLesson);
    WalkIn(stage, 10);
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(Finger().State(), FingerState::OnAppoiontSkillEnemy);
    td::Enemy& middle = *Finger().TargetEnemy();
    EXPECT_EQ(&middle, td::SpawnManager::Instance()->firstEnemy.Get());
    EXPECT_EQ(middle.myLayer, 1);
    EXPECT_EQ(middle.ExtraSortingY, td::SpawnManager::kPairSortingY) << "below its lane's line";

    stage.Battle().Kill(middle);
    UseSkill(Eu_SkillName::RockSpear);
    stage.Battle().StepFrames(2);
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(Finger().TargetEnemy(), td::EnemyManager::Instance()->GetEnemy_NearestFromGoal());
}

// After a use the finger stays away while the skill runs and its gem charges again, and comes
// back on the button once both are done; further uses meanwhile change nothing.
TEST(LessonScript, TheFingerComesBackOnceTheGemIsChargedAndTheSkillOver) {
    HudFixture stage(kLightningLesson);
    WalkIn(stage, 10);
    ASSERT_EQ(Finger().State(), FingerState::OnImmediateSkill);
    td::Tower& tower = *td::Tower::Instance();
    ASSERT_TRUE(tower.IsGemVaild());
    // Keep the slimes alive through the strikes, so the lesson goes on.
    for (td::Enemy* enemy : Enemies()) enemy->HP = 1000000;
    tower.UseSkill(Eu_SkillName::Lightning);
    UseSkill(Eu_SkillName::Lightning);
    stage.Battle().StepFrames(1);
    EXPECT_FALSE(FingerShown());
    UseSkill(Eu_SkillName::Lightning);
    stage.Battle().StepFrames(1);
    EXPECT_FALSE(FingerShown()) << "the gem is spent";
    for (double waited = 0; waited < 10 && !FingerShown(); waited += 0.1) {
        stage.Battle().StepSeconds(0.1);
    }
    ASSERT_TRUE(FingerShown());
    EXPECT_TRUE(tower.IsGemVaild());
    EXPECT_FALSE(tower.IsUsingSkill());
    EXPECT_EQ(Finger().State(), FingerState::OnImmediateSkill);
}

// The arcane wall is explained first; only once the dialog is closed does the finger drag it,
// and after each use the finger takes turns between the rock spear and the wall.
TEST(LessonScript, TheArcaneWallIsExplainedFirstThenTakesTurnsWithTheRockSpear) {
    HudFixture stage(kArcaneWallLesson);
    WalkIn(stage, 10);
    td::UI_TipsSupportSkill& tips = *td::UI_TipsSupportSkill::Instance();
    ASSERT_EQ(tips.UIState, td::UIState::Showing);
    EXPECT_FALSE(FingerShown());
    stage.Battle().StepSeconds(1);
    stage.Game().Click(tips.btn_yes->GetGameObject());
    stage.Battle().StepSeconds(1);
    ASSERT_NE(tips.UIState, td::UIState::Showing);
    ASSERT_TRUE(FingerShown());

    const td::UI_Main& hud = stage.Hud();
    // Right after a show the hand stands on the button it drags from.
    const auto dragsFrom = [&hud](Eu_SkillName skill) {
        return engine::Vector3::Distance(Finger().GetTransform().Position(),
                                         hud.GetSkillUIPos(skill)) < kNear;
    };
    EXPECT_TRUE(dragsFrom(Eu_SkillName::ArcaneWall));
    UseSkill(Eu_SkillName::ArcaneWall);
    EXPECT_TRUE(dragsFrom(Eu_SkillName::RockSpear));
    UseSkill(Eu_SkillName::RockSpear);
    EXPECT_TRUE(dragsFrom(Eu_SkillName::ArcaneWall));
    UseSkill(Eu_SkillName::ArcaneWall);
    EXPECT_TRUE(dragsFrom(Eu_SkillName::RockSpear));
    EXPECT_FALSE(AllStopped()) << "a use sets them walking";
}

// The last death ends the lesson: the finger goes, the lesson stops listening, and the win
// comes a second later.
TEST(LessonScript, TheLastDeathWinsTheLessonASecondLater) {
    HudFixture stage(kLightningLesson);
    WalkIn(stage, 10);
    stage.Battle().KillAll();
    stage.Battle().StepFrames(1);
    EXPECT_FALSE(FingerShown());
    UseSkill(Eu_SkillName::Lightning);
    stage.Battle().StepFrames(2);
    EXPECT_FALSE(FingerShown()) << "no longer listening";
    stage.Battle().StepSeconds(0.9);
    EXPECT_TRUE(td::BattleStage::Running());
    stage.Battle().StepSeconds(0.2);
    EXPECT_FALSE(td::BattleStage::Running());
}

// The walk-in follows one enemy; should that one die on the way, the others stop where they are
// and the lesson goes on, rather than waiting for it for ever.
TEST(LessonScript, AWalkInWhoseFollowedEnemyDiesStopsAtOnce) {
    HudFixture stage(kFirstLesson);
    for (double waited = 0; waited < 5; waited += 0.05) {
        stage.Battle().StepSeconds(0.05);
        if (td::EnemyManager::Instance()->GetEnemy_FarthestFromGoal()) break;
    }
    stage.Battle().StepFrames(1);
    ASSERT_FALSE(AllStopped());
    stage.Battle().Kill(*td::EnemyManager::Instance()->GetEnemy_FarthestFromGoal());
    stage.Battle().StepFrames(2);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_TRUE(AllStopped());
    EXPECT_GT(Enemies()[0]->StandsAt().x, td::SpawnManager::kTeachWaitDistance);
    EXPECT_TRUE(FingerShown());
}

} // namespace
