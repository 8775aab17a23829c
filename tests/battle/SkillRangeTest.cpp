#include "battle/SkillRange.h"

#include "battle/ArcaneWall.h"
#include "battle/BattleStage.h"
#include "battle/BladeStome.h"
#include "battle/CFG_Skill.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/RockSpear.h"
#include "battle/SkillManager.h"
#include "battle/SlowDown.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/GameLoader.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/RecordingSkillHud.h"
#include "support/ExpectNear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

using support::BattleFixture;
using td::Eu_SkillName;
using td::SkillRange;
using td::Tower;

// A stage whose skills read the parameter texts a test gives them, at every gem level: the
// game's own table with those rows rewritten.
class SkillRangeTest : public testing::Test {
protected:
    using Params = std::map<Eu_SkillName, std::string>;

    SkillRangeTest() {
        td::BattleStage::Instance()->IsStageRunning = true;
        // As the stage opening does: the gems first, then the crossbow.
        tower().LoadGemInfo(false);
        tower().OnStageStart();
    }

    void UseParams(const Params& params) {
        td::CFG_Skill table = td::CFG_Skill::Load(battle.Game().GetEngine().GetResources());
        for (td::CFG_Skill_Data& row : table.dataList) {
            const std::optional<Eu_SkillName> skill = td::ParseSkillName(row.id);
            if (!skill || !params.contains(*skill)) continue;
            row.param_lv1 = row.param_lv2 = row.param_lv3 = params.at(*skill);
        }
        skills.emplace(std::move(table));
    }

    Tower& tower() { return *Tower::Instance(); }
    SkillRange& range() { return *SkillRange::Instance(); }

    // A full gem, then the skill from the bar, then the finger dragged from the middle of the
    // field to `to` (world units) and lifted there.
    void CastAndDragTo(Eu_SkillName skill, engine::Vector3 to) {
        tower().ActiveGem(1);
        tower().UseSkill(skill);
        Hold({0, 0, 0});
        DragTo(to);
        Lift();
    }
    void Hold(engine::Vector3 at) {
        battle.Game().PointerDown(Screen(at));
        battle.StepFrames(1);
    }
    void DragTo(engine::Vector3 to) {
        battle.Game().PointerMove(Screen(to));
        battle.StepFrames(1);
    }
    void Lift() {
        battle.Game().PointerUp();
        battle.StepFrames(1);
    }

    static engine::Vector3 Screen(engine::Vector3 world) {
        return engine::Camera::Main()->WorldToScreenPoint(world);
    }

    // Back in normal mode: no skill held, and a held finger turns the crossbow again.
    void ExpectNormalMode(const std::string& what) {
        EXPECT_FALSE(tower().IsUsingSkill()) << what;
        EXPECT_FALSE(range().IsActive()) << what;
        Hold({0, 3, 0});
        EXPECT_GT(tower().rotaZ, 10) << what << ": the crossbow follows the finger";
        Lift();
    }

    // An enemy that stands still and outlives any skill, so what a skill dealt is its loss.
    td::Enemy& Target(engine::Vector3 at, int lane = 2) {
        td::Enemy& enemy = battle.Spawn(td::Eu_EnemyType::stone, at, lane);
        enemy.HP = enemy.Max_HP = 1000000;
        td::EnemyManager::Instance()->AllEnemy_Idle(true);
        return enemy;
    }
    static int DamageOf(Eu_SkillName skill) {
        return td::SkillManager::Instance()->GetSkillInfo(skill)->damage;
    }

    BattleFixture battle;
    // Claims the skill manager's place for the test's own table; gone before the game is.
    std::optional<td::SkillManager> skills;
};

TEST_F(SkillRangeTest, APlacedSkillStandsWhereItsIndicatorStoodWithinTheField) {
    struct Case {
        Eu_SkillName skill;
        std::string param;
        engine::Vector3 dragTo;
        engine::Vector3 placed;
        bool spendsAGem;
    };
    const Case cases[] = {
        // Radius 1 keeps one unit inside the top right corner.
        {Eu_SkillName::RockSpear, "1", {8, 5, 0}, {5.6f, 2.7f, 0}, true},
        // A strip spans the field's height; half-width 1.5 keeps it off the wall.
        {Eu_SkillName::ArcaneWall, "1.5", {-6, 3, 0}, {-2.9f, 0, 0}, false},
        // The slow-down strip keeps half its indicator's width, 2.75, inside the edge.
        {Eu_SkillName::SlowDown, "8", {7, -2, 0}, {3.85f, 0, 0}, false},
        {Eu_SkillName::RockSpear, "1", {1, -1, 0}, {1, -1, 0}, true},
    };
    for (const Case& c : cases) {
        const std::string what(td::SkillName(c.skill));
        UseParams({{c.skill, c.param}});
        tower().GemStateList.clear();
        CastAndDragTo(c.skill, c.dragTo);
        support::ExpectNear(range().RangeTransform().Position(), c.placed, what);
        EXPECT_EQ(!tower().IsGemVaild(), c.spendsAGem) << what;
        ExpectNormalMode(what);
    }
}

TEST_F(SkillRangeTest, EachPlacedSkillComesOutOnTheFieldAtItsPlace) {
    UseParams({{Eu_SkillName::ArcaneWall, "1.5"}, {Eu_SkillName::RockSpear, "1"}});
    CastAndDragTo(Eu_SkillName::RockSpear, {2, 1, 0});
    const td::RockSpear& spear = range().RockSpearEffect();
    EXPECT_TRUE(spear.GetGameObject().ActiveSelf());
    support::ExpectNear(spear.GetTransform().Position(), {2, 1, 0}, "rock spear");

    CastAndDragTo(Eu_SkillName::ArcaneWall, {1, 2, 0});
    const td::ArcaneWall& wall = range().ArcaneWallEffect();
    EXPECT_TRUE(wall.GetGameObject().ActiveSelf());
    EXPECT_NEAR(wall.StartPushX(), -0.5f, 1e-4);
    EXPECT_NEAR(wall.EndPushX(), 2.5f, 1e-4);

    CastAndDragTo(Eu_SkillName::SlowDown, {0, 0, 0});
    EXPECT_TRUE(range().IsSlowDownActive());
}

// The storm holds the tower's skill flag until its exit has played, not just until it lands.
TEST_F(SkillRangeTest, ABladeStormHoldsTheSkillUntilItsExitHasPlayed) {
    UseParams({{Eu_SkillName::BladeStome, "20,1"}});
    const td::Enemy& enemy = Target({1, 1, 0});
    CastAndDragTo(Eu_SkillName::BladeStome, {1, 1, 0});
    const td::BladeStome& storm = range().BladeStomeEffect();
    EXPECT_TRUE(storm.GetGameObject().ActiveSelf());
    EXPECT_FALSE(tower().IsGemVaild()) << "the storm spends its gem when placed";
    EXPECT_TRUE(tower().IsUsingSkill());
    EXPECT_FALSE(range().IsActive());

    battle.StepSeconds(1);
    tower().ActiveGem(1);
    tower().UseSkill(Eu_SkillName::RockSpear);
    EXPECT_FALSE(range().IsActive()) << "no other skill over a storm still on the field";

    battle.StepSeconds(1.05);
    EXPECT_EQ(storm.State(), td::BladeStome::BladeStomeState::PlayingOutAni);
    EXPECT_TRUE(tower().IsUsingSkill()) << "the exit is still playing";
    battle.StepSeconds(0.5);
    EXPECT_EQ(storm.State(), td::BladeStome::BladeStomeState::Out);
    EXPECT_FALSE(storm.GetGameObject().ActiveSelf());
    EXPECT_EQ(enemy.Max_HP - enemy.HP, 20 * DamageOf(Eu_SkillName::BladeStome))
        << "twenty strikes, a tenth of a second apart";
    ExpectNormalMode("after the storm");
}

// A skill the range cannot place must not leave the player without arrows or skills.
TEST_F(SkillRangeTest, ASkillTheRangeCannotPlaceIsReportedAndLetsGo) {
    tower().SetIsUsingSkill(true);
    range().ShowRange(Eu_SkillName::Fire);
    EXPECT_THAT(battle.Game().GetLog().Messages(engine::LogType::Error),
                testing::Contains("尝试使用技能Fire失败"));
    EXPECT_FALSE(range().RangeTransform().GetGameObject().ActiveSelf());
    const engine::Vector3 before = range().RangeTransform().Position();
    Hold({2, 2, 0});
    DragTo({3, -1, 0});
    Lift();
    support::ExpectNear(range().RangeTransform().Position(), before, "no follow left behind");
    ExpectNormalMode("after the unknown skill");
}

// The aim line turns onto the finger as seen from the tower's side; a finger behind the tower
// is ignored.
TEST_F(SkillRangeTest, TheAimLineTurnsOntoTheFingerButNeverBackAtTheWall) {
    tower().ActiveGem(1);
    tower().UseSkill(Eu_SkillName::EnergyWave);
    struct Step {
        engine::Vector3 finger;
        float angle;
    };
    const Step steps[] = {
        {{3, 3, 0}, 45},
        {{-7, 3, 0}, 45}, // behind the tower: unchanged
        {{4, -4, 0}, -45},
        {{2, 0, 0}, 0},
    };
    Hold({1, 0, 0});
    for (const Step& s : steps) {
        DragTo(s.finger);
        DragTo(s.finger);
        EXPECT_NEAR(range().LineRangeTransform().EulerZ(), s.angle, 0.01)
            << s.finger.x << ", " << s.finger.y;
    }
    Lift();
    EXPECT_FALSE(tower().IsGemVaild());
    ExpectNormalMode("after the energy wave");
}

TEST_F(SkillRangeTest, TheEnergyWaveFliesFromTheTowerAlongTheAimLine) {
    const engine::Vector3 tower = Tower::Instance()->GetTransform().Position();
    const engine::Vector3 onTheLine{3, tower.y + (3 - tower.x) * std::tan(0.3f), 0};
    td::Enemy& hit = battle.Spawn(td::Eu_EnemyType::stone, onTheLine, 3);
    td::Enemy& missed = battle.Spawn(td::Eu_EnemyType::stone, {3, -2.5f, 0}, 0);
    td::EnemyManager::Instance()->AllEnemy_Idle(true);
    const int hpHit = hit.HP;
    const int hpMissed = missed.HP;
    // The line turns about the field's middle: aim it 0.3 radians up.
    CastAndDragTo(Eu_SkillName::EnergyWave, {5 * std::cos(0.3f), 5 * std::sin(0.3f), 0});
    battle.StepSeconds(2.5);
    EXPECT_LT(hit.HP, hpHit);
    EXPECT_EQ(missed.HP, hpMissed);
}

TEST_F(SkillRangeTest, TheStageEndEndsTheStormAndTheFieldAndLetsTheTowerGo) {
    UseParams({{Eu_SkillName::BladeStome, "200,1"}});
    CastAndDragTo(Eu_SkillName::SlowDown, {0, 0, 0});
    CastAndDragTo(Eu_SkillName::BladeStome, {1, 1, 0});
    ASSERT_TRUE(tower().IsUsingSkill());
    td::GameLoader::Instance()->StageFail();
    EXPECT_FALSE(range().BladeStomeEffect().GetGameObject().ActiveSelf());
    EXPECT_FALSE(range().IsSlowDownActive());
    EXPECT_FALSE(tower().IsUsingSkill());
}

TEST_F(SkillRangeTest, TheRockSpearStrikesEveryEnemyInItsCircleOnce) {
    UseParams({{Eu_SkillName::RockSpear, "1"}});
    const td::Enemy& middle = Target({2, 1, 0}, 3);
    const td::Enemy& edge = Target({2.9f, 1, 0}, 3);
    const td::Enemy& outside = Target({2, -2.5f, 0}, 0);
    CastAndDragTo(Eu_SkillName::RockSpear, {2, 1, 0});
    battle.StepSeconds(1.5);
    EXPECT_EQ(middle.Max_HP - middle.HP, DamageOf(Eu_SkillName::RockSpear));
    EXPECT_EQ(edge.Max_HP - edge.HP, DamageOf(Eu_SkillName::RockSpear));
    EXPECT_EQ(outside.HP, outside.Max_HP);
    EXPECT_FALSE(range().RockSpearEffect().GetGameObject().ActiveSelf()) << "sunk away";
}

// The storm's body stays on the field however far the finger goes.
TEST_F(SkillRangeTest, ABladeStormSteeredIntoACornerStopsWithItsBodyOnTheField) {
    UseParams({{Eu_SkillName::BladeStome, "60,1"}});
    CastAndDragTo(Eu_SkillName::BladeStome, {1, 1, 0});
    Hold({-8, 6, 0});
    battle.StepSeconds(3);
    const engine::Vector3 at = range().BladeStomeEffect().GetTransform().Position();
    EXPECT_LE(engine::Vector3::Distance(at, {-3.6f, 2.9f, 0}), td::BladeStome::kArriveDistance);
    EXPECT_GE(at.x, -3.6f);
    EXPECT_LE(at.y, 2.9f);
    Lift();
}

TEST_F(SkillRangeTest, TheSlowDownFieldSlowsItsStripForItsDurationThenFades) {
    UseParams({{Eu_SkillName::SlowDown, "8"}});
    td::Enemy& inside = battle.Spawn(td::Eu_EnemyType::slm, {3, 0, 0});
    td::Enemy& outside = battle.Spawn(td::Eu_EnemyType::wolf, {-1, 1, 0}, 3);
    const float insideSpeed = inside.MoveSpeed;
    const float outsideSpeed = outside.MoveSpeed;
    CastAndDragTo(Eu_SkillName::SlowDown, {2, 0, 0});
    battle.StepSeconds(1);
    EXPECT_FLOAT_EQ(inside.MoveSpeed, td::EnemyManager::kSlowDownSpeed);
    EXPECT_FLOAT_EQ(outside.MoveSpeed, outsideSpeed);
    battle.StepSeconds(7.1);
    EXPECT_FLOAT_EQ(inside.MoveSpeed, insideSpeed) << "the field's time is up";
    EXPECT_TRUE(range().IsSlowDownActive()) << "still fading";
    battle.StepSeconds(1.1);
    EXPECT_FALSE(range().IsSlowDownActive());
}

TEST_F(SkillRangeTest, ASlowDownFieldPlacedOverOneFadingShowsAfresh) {
    UseParams({{Eu_SkillName::SlowDown, "1"}});
    CastAndDragTo(Eu_SkillName::SlowDown, {0, 0, 0});
    battle.StepSeconds(1.5);
    ASSERT_TRUE(range().SlowDownEffect().IsEnd()) << "fading";
    CastAndDragTo(Eu_SkillName::SlowDown, {2, 0, 0});
    battle.StepSeconds(0.5);
    const engine::GameObject& field = range().SlowDownEffect().GetGameObject();
    EXPECT_FALSE(range().SlowDownEffect().IsEnd());
    EXPECT_GT(field.Find("field")->GetComponent<engine::SpriteRenderer>()->color.a, 0.9f)
        << "shown, not fading";
}

// The rune circle pops open in a few frames and keeps turning; its glyphs stay readable.
TEST_F(SkillRangeTest, TheSlowDownRunesTurnWhileTheirGlyphsStayUpright) {
    CastAndDragTo(Eu_SkillName::SlowDown, {0, 0, 0});
    const engine::GameObject& rune = *range().SlowDownEffect().GetGameObject().Find("rune");
    battle.StepSeconds(1);
    EXPECT_FLOAT_EQ(rune.GetTransform().LocalScale().x, 1);
    EXPECT_GT(std::abs(rune.GetTransform().EulerZ()), 10);
    const engine::GameObject& words = *rune.Find("Words");
    ASSERT_GT(words.ChildCount(), 0u);
    for (std::size_t i = 0; i < words.ChildCount(); ++i) {
        EXPECT_NEAR(std::remainder(words.Child(i)->GetTransform().EulerZ(), 360.0f), 0, 1e-3);
    }
}

// Placed at x 1 with half-width 1.5, the wall rises at -0.5, sweeps to 2.5 striking what stands
// in front of it, and goes.
TEST_F(SkillRangeTest, TheArcaneWallSweepsItsStripThenGoes) {
    UseParams({{Eu_SkillName::ArcaneWall, "1.5"}});
    const td::Enemy& inTheWay = Target({1, 0, 0});
    const td::Enemy& beyond = Target({4, 1, 0}, 3);
    CastAndDragTo(Eu_SkillName::ArcaneWall, {1, 0, 0});
    const td::ArcaneWall& wall = range().ArcaneWallEffect();
    EXPECT_NEAR(wall.GetTransform().Position().x, -0.5f, 1e-4);
    battle.StepSeconds(3);
    EXPECT_EQ(wall.Life(), td::Eu_ArcaneWallLife::end);
    EXPECT_GE(wall.GetTransform().Position().x, 2.5f);
    EXPECT_LT(wall.GetTransform().Position().x, 2.6f) << "it stops where its strip ends";
    EXPECT_FALSE(wall.GetGameObject().ActiveSelf());
    EXPECT_LT(inTheWay.HP, inTheWay.Max_HP);
    EXPECT_EQ(beyond.HP, beyond.Max_HP);
}

} // namespace

// The screen hears of every placed skill once it is placed, and of nothing while it is aimed.
TEST_F(SkillRangeTest, EveryPlacedSkillIsToldToTheScreenWhenItIsReleased) {
    support::RecordingSkillHud& hud = support::RecordingSkillHud::HandToStage();
    const Eu_SkillName placed[] = {Eu_SkillName::RockSpear, Eu_SkillName::EnergyWave,
                                   Eu_SkillName::SlowDown, Eu_SkillName::ArcaneWall,
                                   Eu_SkillName::BladeStome};
    for (const Eu_SkillName skill : placed) {
        tower().ActiveGem(1);
        tower().UseSkill(skill);
        Hold({1, 0, 0});
        DragTo({2, 1, 0});
        EXPECT_TRUE(hud.placed.empty() || hud.placed.back() != skill) << "not while aimed";
        Lift();
        ASSERT_FALSE(hud.placed.empty());
        EXPECT_EQ(hud.placed.back(), skill);
        battle.StepSeconds(8);
    }
    EXPECT_EQ(hud.placed.size(), std::size(placed));
}
