#include "windows/UIItem_SkillBarItem.h"

#include "battle/RockSpear.h"
#include "battle/SkillManager.h"
#include "battle/SkillRange.h"
#include "battle/Tower.h"
#include "core/EventManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAudioDevice.h"
#include "gamesupport/HudFixture.h"
#include "windows/UI_Main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using support::HudFixture;
using td::Eu_SkillName;
using td::Tower;

// Every skill is unlocked from here on, so both bars show all their buttons.
constexpr int kAllSkillsLevel = 60;
// The lesson of the arcane wall.
constexpr int kArcaneWallLesson = 47;

Tower& tower() {
    return *Tower::Instance();
}

int PlaysOf(support::GameFixture& game, const std::string& clip) {
    const auto& plays = game.Audio().Plays();
    return static_cast<int>(
        std::ranges::count_if(plays, [&clip](const engine::HeadlessAudioDevice::Play& play) {
            return play.Clip() == clip;
        }));
}

void SpendEveryGem() {
    while (tower().IsGemVaild()) tower().ReduceGem();
}

// A button goes gray while its skill cannot start: for the skills that cost a gem, while no gem
// is full; for every skill, while another is in use.
TEST(UIItem_SkillBarItem, AButtonIsGrayWhileNoGemIsFullOrASkillIsInUse) {
    HudFixture stage(kAllSkillsLevel);
    td::UIItem_SkillBarItem& laser = stage.Button(Eu_SkillName::Laser);
    td::UIItem_SkillBarItem& spear = stage.Button(Eu_SkillName::RockSpear);
    td::UIItem_SkillBarItem& wall = stage.Button(Eu_SkillName::ArcaneWall);
    ASSERT_TRUE(tower().IsGemVaild());
    EXPECT_FALSE(laser.IsGray());
    EXPECT_FALSE(wall.IsGray());

    SpendEveryGem();
    stage.Battle().StepFrames(1);
    EXPECT_TRUE(laser.IsGray());
    EXPECT_TRUE(spear.IsGray());
    EXPECT_FALSE(wall.IsGray()) << "a support skill spends no gem";

    tower().ActiveGem(1);
    EXPECT_FALSE(laser.IsGray());
    tower().SetIsUsingSkill(true);
    EXPECT_TRUE(laser.IsGray());
    EXPECT_TRUE(wall.IsGray());
    tower().SetIsUsingSkill(false);
    EXPECT_FALSE(laser.IsGray());
    EXPECT_FALSE(wall.IsGray());
}

// The support skills show their shared cool-down cut to a tenth, and nothing once it is over; a
// lesson keeps them gray until it has introduced them, cool-down over or not.
TEST(UIItem_SkillBarItem, ASupportButtonCountsItsCoolDownAndWaitsForItsLesson) {
    HudFixture stage(kArcaneWallLesson);
    td::UIItem_SkillBarItem& wall = stage.Button(Eu_SkillName::ArcaneWall);
    EXPECT_TRUE(wall.GetGameObject().ActiveSelf());
    EXPECT_TRUE(stage.Button(Eu_SkillName::RockSpear).GetGameObject().ActiveSelf());
    EXPECT_FALSE(stage.Button(Eu_SkillName::SlowDown).GetGameObject().ActiveSelf());
    EXPECT_FALSE(stage.Button(Eu_SkillName::Fire).GetGameObject().ActiveSelf());

    td::EventManager<float>& bus = *td::EventManager<float>::Instance();
    bus.Fire(td::Eu_Event::OnSupportSkillCoolDownChange, 3.45f);
    EXPECT_EQ(wall.CoolDownText(), "3.4");
    bus.Fire(td::Eu_Event::OnSupportSkillCoolDownChange, 0);
    EXPECT_EQ(wall.CoolDownText(), "");
    EXPECT_TRUE(wall.IsGray()) << "the lesson has not yet shown the support skills";
    stage.Battle().StepSeconds(3);
    EXPECT_TRUE(wall.IsGray()) << "its cool-down does not run before the lesson lets it";

    stage.Hud().ActiveSupportSkill();
    EXPECT_FALSE(wall.IsGray());
}

// The player presses the rock spear's button, drags the finger onto the field and back over the
// bar, and lets go there: the spear still comes down, where its indicator last stood on the field.
TEST(UIItem_SkillBarItem, AnAimedSkillDraggedBackOverTheBarIsStillPlaced) {
    HudFixture stage(kAllSkillsLevel);
    support::GameFixture& game = stage.Game();
    td::SkillRange& range = *td::SkillRange::Instance();
    const engine::GameObject& button = stage.Button(Eu_SkillName::RockSpear).GetGameObject();
    const int playsBefore = PlaysOf(game, "UseSkill");
    game.PointerDown(HudFixture::OnScreen(button));
    stage.Battle().StepFrames(1);
    ASSERT_TRUE(range.IsActive()) << "the press starts the aiming";
    game.PointerMove(HudFixture::OnScreen(engine::Vector3{2, 0, 0}));
    stage.Battle().StepFrames(1);
    game.PointerMove(HudFixture::OnScreen(button));
    stage.Battle().StepFrames(1);
    const engine::Vector3 lastStood = range.RangeTransform().Position();
    game.PointerUp();
    stage.Battle().StepFrames(1);

    EXPECT_FALSE(range.IsActive());
    EXPECT_FALSE(tower().IsUsingSkill());
    const td::RockSpear& spear = range.RockSpearEffect();
    EXPECT_TRUE(spear.GetGameObject().ActiveSelf()) << "released over the bar, still placed";
    EXPECT_EQ(spear.GetTransform().Position(), lastStood);
    EXPECT_EQ(PlaysOf(game, "UseSkill"), playsBefore + 1);
}

// An aimed support skill starts the shared cool-down once placed, through the screen.
TEST(UIItem_SkillBarItem, APlacedSupportSkillStartsTheSharedCoolDown) {
    HudFixture stage(kAllSkillsLevel);
    support::GameFixture& game = stage.Game();
    game.PointerDown(HudFixture::OnScreen(stage.Button(Eu_SkillName::SlowDown).GetGameObject()));
    stage.Battle().StepFrames(1);
    game.PointerMove(HudFixture::OnScreen(engine::Vector3{1, 0, 0}));
    stage.Battle().StepFrames(1);
    EXPECT_EQ(stage.Hud().SupportSkillCoolDown, 0) << "not while it is aimed";
    game.PointerUp();
    stage.Battle().StepFrames(2);
    EXPECT_GT(stage.Hud().SupportSkillCoolDown, 0);
    EXPECT_TRUE(stage.Button(Eu_SkillName::ArcaneWall).IsGray()) << "the two share one cool-down";
    EXPECT_FALSE(stage.Button(Eu_SkillName::ArcaneWall).CoolDownText().empty());
}

// An immediate skill fires at the tap, never at the press; an aimed one starts at the press and
// a tap never starts it again.
TEST(UIItem_SkillBarItem, AnImmediateButtonFiresOnATapAndAnAimedOneOnAPressOnly) {
    HudFixture stage(kAllSkillsLevel);
    support::GameFixture& game = stage.Game();
    const engine::GameObject& laser = stage.Button(Eu_SkillName::Laser).GetGameObject();
    game.PointerDown(HudFixture::OnScreen(laser));
    stage.Battle().StepSeconds(0.5);
    EXPECT_FALSE(tower().IsUsingSkill()) << "a press on an immediate button does nothing";
    EXPECT_TRUE(tower().IsGemVaild());
    game.PointerUp();
    stage.Battle().StepFrames(1);
    EXPECT_TRUE(tower().IsUsingSkill()) << "the tap fires it";
    tower().OnUseSkillEnd();

    tower().ActiveGem(1);
    game.Click(stage.Button(Eu_SkillName::RockSpear).GetGameObject());
    EXPECT_FALSE(tower().IsUsingSkill()) << "the press aimed it and the release placed it; the "
                                            "tap itself starts nothing";
    EXPECT_TRUE(td::SkillRange::Instance()->RockSpearEffect().GetGameObject().ActiveSelf());
    EXPECT_THAT(game.GetLog().Messages(engine::LogType::Error), testing::IsEmpty());
}

// Out of gems, a tap only shakes the gem row; nothing is spent and nothing starts.
TEST(UIItem_SkillBarItem, ATapWithoutAFullGemShakesTheGemRowOnly) {
    HudFixture stage(kAllSkillsLevel);
    SpendEveryGem();
    stage.Battle().StepFrames(1);
    stage.Game().Click(stage.Button(Eu_SkillName::Lightning).GetGameObject());
    EXPECT_FALSE(tower().IsUsingSkill());
    const engine::Animator& row = *stage.Part("ani_MpGem").GetComponent<engine::Animator>();
    stage.Battle().StepFrames(1);
    EXPECT_TRUE(row.IsInState("Shake"));
}

// Each button shows one gem mark for every level past the first.
TEST(UIItem_SkillBarItem, AButtonShowsAGemMarkForEveryLevelPastTheFirst) {
    HudFixture stage(kAllSkillsLevel);
    for (const Eu_SkillName skill : {Eu_SkillName::Fire, Eu_SkillName::Lightning,
                                     Eu_SkillName::RockSpear, Eu_SkillName::SlowDown}) {
        td::UIItem_SkillBarItem& button = stage.Button(skill);
        const int level = td::SkillManager::Instance()->GetSkillInfo(skill)->level;
        const engine::GameObject& self = button.GetGameObject();
        EXPECT_EQ(self.Find("obj_lv2Gem")->ActiveSelf(), level >= 2) << td::SkillName(skill);
        EXPECT_EQ(self.Find("obj_lv3Gem")->ActiveSelf(), level >= 3) << td::SkillName(skill);
    }
}

} // namespace
