#include "windows/UI_Main.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/Tower.h"
#include "battle/UIFinger.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/GameLoader.h"
#include "gamesupport/HudFixture.h"
#include "ui/UILayer.h"
#include "windows/UIItem_MainUIGem.h"
#include "windows/UIItem_SkillBarItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using support::HudFixture;
using td::Eu_SkillName;

constexpr int kNormalLevel = 30;
// The first normal stage with the fire stream.
constexpr int kFireLevel = 42;

std::vector<engine::GameObject*> Shown(engine::GameObject& parent, const std::string& name) {
    std::vector<engine::GameObject*> shown;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject* child = parent.Child(i);
        if (child->ActiveSelf() && child->Name() == name) shown.push_back(child);
    }
    return shown;
}

float AnchoredX(const engine::GameObject& object) {
    return engine::RectTransform::Of(object)->AnchoredPosition().x;
}

float WidthOf(const engine::GameObject& object) {
    return engine::RectTransform::Of(object)->Width();
}

void FireProgress(float process) {
    td::EventManager<float>::Instance()->Fire(td::Eu_Event::OnStageProcessChange, process);
}

// A squad's flag stands where its squad comes out: after the waits before it and the time it
// takes to walk one unit. Each progress step past a flag raises the banner once and passes one
// flag only, even a step that passed two.
TEST(UI_Main, EverySquadOfThePlanHasAFlagAndEachProgressStepPassesOne) {
    HudFixture stage(kNormalLevel);
    td::UI_Main& hud = stage.Hud();
    td::ConfigManager::Instance()->SpawnInfoList = {{2, {1}, 0, 1, ""},
                                                    {3, {2}, 1, 0.5f, "squad_a"},
                                                    {1, {1}, 2, 1, ""},
                                                    {4, {3}, 3, 1, "squad_b"}};
    hud.UpdateLevelFlag();
    EXPECT_THAT(hud.SquadFlagMark(),
                testing::ElementsAre(testing::FloatEq(0.4f), testing::FloatEq(0.7f)));
    engine::GameObject& bar = stage.Part("obj_stageBar/img_stageBar");
    const std::vector<engine::GameObject*> flags = Shown(bar, "obj_stageFlag");
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_FLOAT_EQ(AnchoredX(*flags[0]), 0.4f * WidthOf(bar));
    EXPECT_FLOAT_EQ(AnchoredX(*flags[1]), 0.7f * WidthOf(bar));

    engine::GameObject& banner = stage.Part("obj_flag");
    FireProgress(0.3f);
    EXPECT_FALSE(banner.ActiveSelf());
    FireProgress(0.7f);
    EXPECT_TRUE(banner.ActiveSelf()) << "the first squad's banner";
    EXPECT_THAT(hud.SquadFlagMark(), testing::ElementsAre(testing::FloatEq(0.7f)))
        << "one flag a step";
    EXPECT_FLOAT_EQ(bar.GetComponent<engine::Image>()->FillAmount(), 0.7f);
    FireProgress(0.71f);
    EXPECT_TRUE(hud.SquadFlagMark().empty());
}

// The gem row counts down what each gem still needs, cut to a tenth: a ready gem is lit and
// silent, a spent one that waits its turn shows nothing.
TEST(UI_Main, TheGemRowShowsEachGemsCountdownCutToATenth) {
    HudFixture stage(kNormalLevel);
    td::Tower& tower = *td::Tower::Instance();
    const float full = tower.GemChargeTime();
    tower.GemStateList = {full, 0, full - 2.37f};
    td::EventManager<std::string>::Instance()->Fire(td::Eu_Event::OnGemStateChange, "");
    const auto gems = stage.Part("ani_MpGem").GetComponentsInChildren<td::UIItem_MainUIGem>(false);
    ASSERT_EQ(gems.size(), 3u);
    EXPECT_TRUE(gems[0]->IsLit());
    EXPECT_EQ(gems[0]->CoolDownText(), "");
    EXPECT_FALSE(gems[1]->IsLit());
    EXPECT_EQ(gems[1]->CoolDownText(), "");
    EXPECT_FALSE(gems[2]->IsLit());
    EXPECT_EQ(gems[2]->CoolDownText(), "2.3");
}

TEST(UI_Main, ASpentGemPuffsAndAFilledOneBurstsWhereItStands) {
    HudFixture stage(kNormalLevel);
    td::Tower& tower = *td::Tower::Instance();
    tower.ActiveGem(1);
    tower.ReduceGem();
    const auto gems = stage.Part("ani_MpGem").GetComponentsInChildren<td::UIItem_MainUIGem>(false);
    ASSERT_GE(gems.size(), 1u);
    engine::GameObject& puff = stage.Part("obj_effCDStart");
    EXPECT_TRUE(puff.ActiveSelf());
    EXPECT_EQ(puff.GetTransform().Position(), gems[0]->GetTransform().Position());
    EXPECT_FALSE(stage.Part("obj_effCDEnd").ActiveSelf());
    stage.Battle().StepSeconds(tower.GemChargeTime() + 0.1);
    EXPECT_TRUE(stage.Part("obj_effCDEnd").ActiveSelf()) << "the gem filled again";
}

// One divider for every step of energy: ten for fire, five for the laser, one a slash.
TEST(UI_Main, TheEnergyBarMarksEveryStepOfTheSkillsEnergy) {
    struct Case {
        float maxEnergy;
        Eu_SkillName skill;
        std::vector<float> lines;
    };
    const Case cases[] = {
        {30, Eu_SkillName::Fire, {1 / 3.0f, 2 / 3.0f}},
        {10, Eu_SkillName::Fire, {}},
        {15, Eu_SkillName::Laser, {1 / 3.0f, 2 / 3.0f}},
        {4, Eu_SkillName::FingerSlash, {0.25f, 0.5f, 0.75f}},
        {30, Eu_SkillName::Lightning, {}},
    };
    HudFixture stage(kNormalLevel);
    td::UI_Main& hud = stage.Hud();
    engine::GameObject& energy = stage.Part("obj_energyBar/img_energyBar");
    for (const Case& c : cases) {
        hud.ShowEnergyBar(c.maxEnergy, c.skill);
        EXPECT_TRUE(stage.Part("obj_energyBar").ActiveSelf());
        const std::vector<engine::GameObject*> lines = Shown(energy, "obj_lineEnergy");
        ASSERT_EQ(lines.size(), c.lines.size()) << c.maxEnergy;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(AnchoredX(*lines[i]), c.lines[i] * WidthOf(energy), 0.01f);
        }
    }
    hud.SetEnergyBarValue(0);
    EXPECT_FALSE(stage.Part("obj_energyBar").ActiveSelf());
}

// The player taps the fire button and holds the finger on the field: the bar starts full, runs
// down with the stream and goes when the fire is spent.
TEST(UI_Main, TheEnergyBarRunsDownWithAFireStreamAndGoesWithIt) {
    HudFixture stage(kFireLevel);
    td::Tower::Instance()->ActiveGem(1);
    stage.Game().Click(stage.Button(Eu_SkillName::Fire).GetGameObject());
    ASSERT_TRUE(td::Tower::Instance()->IsUsingSkill());
    engine::GameObject& bar = stage.Part("obj_energyBar");
    const engine::Image& fill =
        *stage.Part("obj_energyBar/img_energyBar").GetComponent<engine::Image>();
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
    stage.Game().PointerDown(HudFixture::OnScreen(engine::Vector3{2, 0, 0}));
    stage.Battle().StepSeconds(1);
    EXPECT_LT(fill.FillAmount(), 1);
    EXPECT_GT(fill.FillAmount(), 0.5f);
    stage.Battle().StepSeconds(8);
    stage.Game().PointerUp();
    stage.Battle().StepFrames(1);
    EXPECT_FALSE(td::Tower::Instance()->IsUsingSkill());
    EXPECT_FALSE(bar.ActiveSelf());
}

// The hint waits half a second more than the stage's level, and never more than eight.
TEST(UI_Main, TheIdleHintWaitsLongerInLaterStagesUpToEightSeconds) {
    struct Case {
        int level;
        float tipsTime;
    };
    for (const Case c : {Case{1, 1.5f}, Case{2, 2.5f}, Case{7, 7.5f}, Case{8, 8}, Case{30, 8}}) {
        HudFixture stage(c.level);
        EXPECT_FLOAT_EQ(stage.Hud().TipsTime(), c.tipsTime) << "level " << c.level;
    }
}

// Left alone, the player is shown the enemy nearest the wall, and the hand follows it; a shot
// takes the hand away and starts the wait again.
TEST(UI_Main, AnIdlePlayerIsShownTheEnemyNearestTheWallUntilTheyShoot) {
    HudFixture stage(2);
    support::BattleFixture& battle = stage.Battle();
    battle.KillAll();
    td::Enemy& near = battle.Spawn(td::Eu_EnemyType::slm, {1, 0, 0}, 2);
    battle.Spawn(td::Eu_EnemyType::slm, {5, 1, 0}, 1);
    td::UIFinger& finger = *td::UIFinger::Get();
    stage.Hud().HideTeachFinger();
    battle.StepSeconds(2.4);
    EXPECT_FALSE(finger.GetGameObject().ActiveSelf()) << "not before 2.5 s at level 2";
    battle.StepSeconds(0.2);
    ASSERT_TRUE(finger.GetGameObject().ActiveSelf());
    EXPECT_EQ(finger.TargetEnemy(), &near);
    battle.StepFrames(1);
    const engine::Vector3 onEnemy =
        td::UILayer::Instance()->WorldToUI(near.GetTransform().Position());
    EXPECT_FLOAT_EQ(finger.GetTransform().Position().x, onEnemy.x) << "the hand follows it";

    stage.Game().PointerDown(HudFixture::OnScreen(engine::Vector3{3, 2, 0}));
    battle.StepSeconds(0.5);
    stage.Game().PointerUp();
    battle.StepFrames(1);
    EXPECT_FALSE(finger.GetGameObject().ActiveSelf()) << "a shot hides it";
}

// The screen closes a little after the stage's end, sooner after a loss than after a win.
TEST(UI_Main, TheScreenClosesHalfASecondAfterAWinAndAFifthAfterALoss) {
    struct Case {
        bool win;
        double closesAfter;
    };
    for (const Case c : {Case{true, 0.5}, Case{false, 0.2}}) {
        HudFixture stage(kNormalLevel);
        td::UI_Main& hud = stage.Hud();
        if (c.win) {
            td::GameLoader::Instance()->StageWin();
        } else {
            td::GameLoader::Instance()->StageFail();
        }
        stage.Battle().StepSeconds(c.closesAfter - 0.05);
        EXPECT_EQ(hud.UIState, td::UIState::Showing) << (c.win ? "win" : "loss");
        stage.Battle().StepSeconds(0.1);
        EXPECT_EQ(hud.UIState, td::UIState::Hiding) << (c.win ? "win" : "loss");
        stage.Battle().StepSeconds(1);
        EXPECT_EQ(hud.UIState, td::UIState::Hide);
    }
}

// Played stage after stage without a menu between, the next stage can start while the last
// one's screen is still closing: the screen finishes closing and opens again for the new stage,
// and the new stage is told to it.
TEST(UI_Main, AStageStartedWhileTheScreenClosesOpensItAgainOnceClosed) {
    HudFixture stage(kNormalLevel);
    td::UI_Main& hud = stage.Hud();
    td::GameLoader::Instance()->StageWin();
    stage.Battle().StepSeconds(td::GameLoader::kWinScreenClose + 0.05);
    ASSERT_EQ(hud.UIState, td::UIState::Hiding);
    td::GameLoader::Instance()->StageStart();
    EXPECT_EQ(hud.UIState, td::UIState::Hiding);
    stage.Battle().StepSeconds(1);
    EXPECT_EQ(hud.UIState, td::UIState::Showing);
    EXPECT_EQ(td::BattleStage::ShownHud(), &hud);
    EXPECT_THAT(stage.Game().GetLog().Messages(engine::LogType::Error), testing::IsEmpty());
}

} // namespace
