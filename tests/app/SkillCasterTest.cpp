#include "app/SkillCaster.h"

#include "app/StageLoop.h"
#include "battle/ArcaneWall.h"
#include "battle/BattleStage.h"
#include "battle/BladeStome.h"
#include "battle/Enemy.h"
#include "battle/EnergyWave.h"
#include "battle/RockSpear.h"
#include "battle/SkillManager.h"
#include "battle/SkillRange.h"
#include "battle/Tower.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using support::BattleFixture;
using td::Eu_EnemyType;
using td::Eu_SkillName;
using td::SkillCaster;
using td::SkillRange;
using td::Tower;

// The finger one caster moves, and the frame before the next: as `play` steps them.
void Step(SkillCaster& caster, BattleFixture& battle) {
    caster.BeforeFrame();
    battle.StepFrames(1);
}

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

    td::Enemy& Frozen(engine::Vector3 at, int lane = 2) {
        td::Enemy& enemy = battle.Spawn(Eu_EnemyType::stone, at, lane);
        enemy.SetForceIdle(true);
        enemy.HP = enemy.Max_HP = 1'000'000;
        return enemy;
    }
    static int DamageOf(Eu_SkillName skill) {
        return td::SkillManager::Instance()->GetSkillInfo(skill)->damage;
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
    EXPECT_FALSE(caster.BeforeFrame()) << "the finger leaves the enemies for the bar first";
    battle.StepFrames(1);
    EXPECT_TRUE(caster.BeforeFrame());
    EXPECT_TRUE(tower().IsUsingSkill());
    EXPECT_FALSE(tower().IsGemVaild());
    EXPECT_FALSE(caster.BeforeFrame()) << "once only";
}

// The slash cuts only when the finger lifts, so its caster swipes the finger itself.
TEST_F(SkillCasterTest, AFingerSlashIsSwipedAcrossTheNearestEnemy) {
    SkillCaster caster(battle.Game().GetEngine(), Eu_SkillName::FingerSlash);
    const td::Enemy& enemy = Frozen({1, 0, 0});
    battle.StepFrames(1);
    for (int frame = 0; frame < 3 * SkillCaster::kSwipeHalfFrames; ++frame) {
        Step(caster, battle);
    }
    EXPECT_EQ(enemy.Max_HP - enemy.HP, DamageOf(Eu_SkillName::FingerSlash));
}

// The spear is dragged past a lone enemy nearer the wall onto the three that stand together,
// and strikes them there.
TEST_F(SkillCasterTest, ARockSpearLandsOnTheThickestCrowd) {
    SkillCaster caster(battle.Game().GetEngine(), Eu_SkillName::RockSpear);
    Frozen({1, -2.5f, 0}, 0);
    const std::array crowd = {&Frozen({3.6f, 1.2f, 0}, 3), &Frozen({4.2f, 1.5f, 0}, 3),
                              &Frozen({3.9f, 0.8f, 0}, 3)};
    battle.StepFrames(1);
    const int frames = 2 + SkillCaster::kDragFrames + SkillCaster::kHoldFrames;
    for (int frame = 0; frame < frames; ++frame) Step(caster, battle);
    ASSERT_FALSE(tower().IsUsingSkill()) << "let go";
    const engine::Vector3 spear =
        SkillRange::Instance()->RockSpearEffect().GetTransform().Position();
    EXPECT_LT(engine::Vector3::Distance(spear, {3.9f, 1.1667f, 0}), 0.05f) << "amid the crowd";
    battle.StepSeconds(1.5);
    for (const td::Enemy* enemy : crowd) {
        EXPECT_GE(enemy->Max_HP - enemy->HP, DamageOf(Eu_SkillName::RockSpear));
    }
}

// A stage as `play --accept-privacy --level 40 --seed 3` plays it, headless, the caster's
// finger on it.
class CasterOnAStage {
public:
    // The cast comes a dozen seconds in; a blade storm lasts some four seconds more.
    static constexpr int kFramesToCast = 60 * 30;
    static constexpr int kFramesToNormal = 60 * 8;

    explicit CasterOnAStage(Eu_SkillName skill)
        : caster(game.GetEngine(), skill) {}

    // False when no cast came in time.
    bool StepUntilCast() {
        for (int frame = 0; frame < kFramesToCast; ++frame) {
            if (Step()) return true;
        }
        return false;
    }
    bool Step() {
        const bool cast = caster.BeforeFrame();
        stages.StepFrame();
        return cast;
    }

    static support::GameFixture::Options Options() {
        support::GameFixture::Options options;
        options.seed = 3;
        options.privacyAccepted = true;
        // The stage loop waits for the login, which lets the player in as the build says.
        options.loginChanges = "";
        options.savedBeforeBoot[td::Eu_FX::Level] = "40";
        return options;
    }

    support::GameFixture game{Options()};
    td::StageLoop stages{game.GetGame(), nullptr};
    SkillCaster caster;
};

// Screen pixels an enemy walks in a frame are far fewer.
constexpr float kFingerWidth = 20;

bool IsNormalMode() {
    return !Tower::Instance()->IsUsingSkill() && !SkillRange::Instance()->IsActive();
}

bool IsShown(const engine::Component& effect) {
    return effect.GetGameObject().ActiveSelf();
}

bool AnEnergyWaveFlies() {
    const engine::Scene& scene = *engine::Scene::Instance();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (scene.Root(i)->GetComponentInChildren<td::EnergyWave>(false)) return true;
    }
    return false;
}

// Each aimed skill is let go on the field and is seen at work there; then the tower is the
// player's again, and the finger back on the enemy nearest the wall.
TEST(SkillCasterOnAStage, AnAimedSkillIsLetGoOnTheEnemiesAndTheTowerComesBack) {
    struct Case {
        Eu_SkillName skill;
        bool (*atWork)();
    };
    const Case cases[] = {
        {Eu_SkillName::RockSpear,
         [] { return IsShown(SkillRange::Instance()->RockSpearEffect()); }},
        {Eu_SkillName::EnergyWave, AnEnergyWaveFlies},
        {Eu_SkillName::BladeStome,
         [] { return IsShown(SkillRange::Instance()->BladeStomeEffect()); }},
        {Eu_SkillName::SlowDown, [] { return SkillRange::Instance()->IsSlowDownActive(); }},
        {Eu_SkillName::ArcaneWall,
         [] { return IsShown(SkillRange::Instance()->ArcaneWallEffect()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(td::SkillName(c.skill));
        CasterOnAStage stage(c.skill);
        ASSERT_TRUE(stage.StepUntilCast());
        EXPECT_TRUE(Tower::Instance()->IsUsingSkill());
        EXPECT_TRUE(SkillRange::Instance()->IsActive()) << "aiming";
        bool seenAtWork = false;
        int frame = 0;
        for (; frame < CasterOnAStage::kFramesToNormal; ++frame) {
            stage.Step();
            seenAtWork = seenAtWork || c.atWork();
            if (seenAtWork && IsNormalMode()) break;
        }
        EXPECT_TRUE(seenAtWork);
        EXPECT_LT(frame, CasterOnAStage::kFramesToNormal) << "still in the skill";
        stage.Step();
        const engine::Input& finger = *engine::Input::Instance();
        EXPECT_TRUE(finger.PointerHeld()) << "aiming again";
        const std::optional<engine::Vector3> nearest =
            td::AimBot(stage.game.GetEngine()).NearestEnemyOnScreen();
        ASSERT_TRUE(nearest);
        EXPECT_LT(engine::Vector3::Distance(finger.PointerPosition(), *nearest), kFingerWidth)
            << "on the enemy nearest the wall";
    }
}

} // namespace

namespace {

// Each immediate skill the stage has unlocked is tapped on its button and spends its gem; the
// finger goes back to the enemies only once the button has seen the tap.
TEST(SkillCasterOnAStage, AnImmediateSkillIsTappedOnItsButton) {
    for (const Eu_SkillName skill : {Eu_SkillName::Laser, Eu_SkillName::Lightning}) {
        SCOPED_TRACE(td::SkillName(skill));
        CasterOnAStage stage(skill);
        ASSERT_TRUE(stage.StepUntilCast());
        EXPECT_FALSE(Tower::Instance()->IsGemVaild()) << "its gem spent";
    }
}

} // namespace
