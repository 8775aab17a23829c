/*
 * Plays the tower's aiming, volleys, gems, skills and automatic targeting in a simulated battle
 * and checks the results. The fixture builds the battle, marks the stage as running and prepares
 * gems and crossbow; tests then touch the field, place idle enemies or write the tower's public
 * state directly. Simulated time moves when a test steps frames or seconds, so checks made without
 * a step see the immediate effect of a call. Results are read from the active arrows under the
 * stage layer, the gem events gathered in a list, the error log and the analytics records. The
 * tower is reached through its singleton, so the battle has to be built before it is used.
 */
#include "battle/Tower.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/FireBullet.h"
#include "battle/NormalArrow.h"
#include "core/EventManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/BattleFixture.h"
#include "persistence/SaveData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using support::BattleFixture;
using td::Enemy;
using td::Eu_EnemyType;
using td::Tower;
using testing::ElementsAre;

// A running stage with the tower ready and no spawn plan: the test brings the enemies.
class TowerTest : public testing::Test {
protected:
    // Options reach the battle before the tower is set up, which lets a derived fixture choose
    // saved values such as the attack level.
    explicit TowerTest(BattleFixture::Options options = {})
        : battle(std::move(options)) {
        td::BattleStage::Instance()->IsStageRunning = true;
        // As the stage opening does: the gems first, then the crossbow.
        tower().LoadGemInfo(false);
        tower().OnStageStart();
        // Registered last, so gem texts sent during the two set-up calls above do not land in
        // gemTexts.
        td::EventManager<std::string>::Instance()->Registe(td::Eu_Event::OnGemStateChange,
                                                           {this, &TowerTest::OnGemState});
    }

    static Tower& tower() { return *Tower::Instance(); }

    // The screen point over a point of the field.
    static engine::Vector3 OnScreen(engine::Vector3 world) {
        return engine::Camera::Main()->WorldToScreenPoint(world);
    }

    // The finger goes down and is not lifted, so it stays held through whatever the test steps
    // next. The single frame lets the tower take in the touch before its angle is read.
    void Touch(engine::Vector3 world) {
        battle.Game().PointerDown(OnScreen(world));
        battle.StepFrames(1);
    }

    // Passing false asks for active components only, so an arrow that has used up its hits and
    // been switched off no longer counts as flying.
    std::vector<td::NormalArrow*> ArrowsInFlight() {
        std::vector<td::NormalArrow*> arrows;
        const engine::GameObject& stage = td::BattleStage::Instance()->Layer.Get()->GetGameObject();
        for (td::NormalArrow* arrow : stage.GetComponentsInChildren<td::NormalArrow>(false)) {
            arrows.push_back(arrow);
        }
        return arrows;
    }

    // Holding the enemy idle keeps it where it was put, so distances and the order of nearness
    // stay as the test set them.
    Enemy& Frozen(Eu_EnemyType kind, engine::Vector3 at) {
        Enemy& enemy = battle.Spawn(kind, at);
        enemy.SetForceIdle(true);
        return enemy;
    }

    void OnGemState(const std::string& text) { gemTexts.push_back(text); }

    // Declared first so that it exists before the constructor body calls any singleton.
    BattleFixture battle;
    // Texts in order of arrival, each a gem's index and its new state: "1;1" when the second gem
    // fills, "0;0" when the first is spent.
    std::vector<std::string> gemTexts;
};

TEST_F(TowerTest, TouchAimingTurnsTowardTheFingerButNeverBeyond75Degrees) {
    const engine::Vector3 at = tower().GetTransform().Position();
    struct Case {
        engine::Vector3 touch;
        float angle;
    };
    // The angle runs from the tower to the touch. Two right and two up gives 45; straight down
    // would be -90 and is held at -75; one left and half up would be about 153 and is held at 75.
    const Case cases[] = {
        {{at.x + 3, at.y, 0}, 0},   {{at.x + 2, at.y + 2, 0}, 45}, {{at.x + 2, at.y - 2, 0}, -45},
        {{at.x, at.y - 3, 0}, -75}, {{at.x, at.y + 3, 0}, 75},     {{at.x - 1, at.y + 0.5f, 0}, 75},
    };
    for (const Case& c : cases) {
        Touch(c.touch);
        EXPECT_NEAR(tower().rotaZ, c.angle, 0.01) << c.touch.x << "," << c.touch.y;
        EXPECT_NEAR(tower().GetTransform().EulerZ(), c.angle, 0.01);
    }
}

TEST_F(TowerTest, NoAimingByTouchWhileASkillIsInUse) {
    tower().SetIsUsingSkill(true);
    const engine::Vector3 at = tower().GetTransform().Position();
    Touch({at.x + 2, at.y + 2, 0});
    EXPECT_EQ(tower().rotaZ, 0);
    // The finger is still down for this half second, so an arrow would show if the skill blocked
    // aiming but not shooting.
    battle.StepSeconds(0.5);
    EXPECT_TRUE(ArrowsInFlight().empty());
}

TEST_F(TowerTest, AHeldTouchShootsAVolleyEveryInterval) {
    const engine::Vector3 at = tower().GetTransform().Position();
    Touch({at.x + 5, at.y, 0});
    // Volleys fall at zero, one and two intervals; stopping 0.05 s short of the third keeps the
    // fourth volley out. Each volley here is a single arrow, so counting arrows counts volleys.
    battle.StepSeconds(tower().NormalshootInterval * 3 - 0.05);
    // The first volley leaves at once and one every interval after it.
    EXPECT_EQ(ArrowsInFlight().size(), 3u);
}

// The arrows of a volley fan out from the anchor: sideways by the table's offset, turned by its
// angle.
class VolleyTest : public TowerTest, public testing::WithParamInterface<int> {
protected:
    // Each arrow's sideways offset and extra angle, for volleys of one to five arrows.
    static inline const std::vector<Tower::VolleyArrow> kFans[] = {
        {{0, 0}},
        {{0.06f, 0.5f}, {-0.06f, -0.5f}},
        {{0.12f, 1}, {0, 0}, {-0.12f, -1}},
        {{0.18f, 1}, {0.06f, 0.5f}, {-0.06f, -0.5f}, {-0.18f, -1}},
        {{0.25f, 1.7f}, {0.125f, 0.85f}, {0, 0}, {-0.25f, -1.7f}, {-0.125f, -0.85f}},
    };
    // The crossbow levels at which a volley gains its second, third, ... arrow.
    static constexpr int kFirstLevelWith[] = {1, 8, 16, 24, 32};

    // GetParam is static in GoogleTest, so it can be used here while the first base is still being
    // built. For three arrows it picks index 2, level 16, and saves that before the tower reads
    // its level.
    VolleyTest()
        : TowerTest(
              {.saved = {{td::Eu_FX::AtkLv, std::to_string(kFirstLevelWith[GetParam() - 1])}}}) {}
};

TEST_P(VolleyTest, EachArrowOfAVolleyLeavesFromItsPlaceInTheFan) {
    ASSERT_EQ(tower().NormalShootArrowNum, GetParam());
    const engine::Vector3 at = tower().GetTransform().Position();
    Touch({at.x + 5, at.y, 0});
    std::vector<td::NormalArrow*> arrows;
    // Stops on the first frame that shows arrows, while they are still close enough to the anchor
    // for their places to be measured. The limit of 30 frames ends the wait if nothing is shot,
    // and the size check then fails.
    for (int frame = 0; frame < 30 && arrows.empty(); ++frame) {
        battle.StepFrames(1);
        arrows = ArrowsInFlight();
    }
    const std::vector<Tower::VolleyArrow>& fan = kFans[GetParam() - 1];
    ASSERT_EQ(arrows.size(), fan.size());
    // Aimed straight ahead, a place's offset is its height above the anchor; one frame of flight
    // moves an arrow less than a hundredth off it.
    const float anchorY = tower().GetGameObject().Find("arrowtPos")->GetTransform().Position().y;
    // Arrows are looked up by place because their order in the scene need not be the table's. The
    // places of a fan differ in angle by far more than the tolerance, so with equal counts each
    // place must have its own arrow.
    for (const Tower::VolleyArrow& place : fan) {
        const auto match = std::ranges::find_if(arrows, [&](const td::NormalArrow* arrow) {
            const engine::Transform& flight = arrow->GetTransform();
            return std::abs(flight.EulerZ() - place.angle) < 0.001f &&
                   std::abs(flight.Position().y - anchorY - place.offset) < 0.01f;
        });
        EXPECT_NE(match, arrows.end()) << "offset " << place.offset << ", angle " << place.angle;
    }
    for (const td::NormalArrow* arrow : arrows) {
        EXPECT_EQ(arrow->hitTimes, tower().attackConfig.HitTimes);
    }
}

// Range leaves out its end, so this runs 1 to 5. A larger volley also needs a row in kFans and an
// entry in kFirstLevelWith, as both are indexed by the parameter less one.
INSTANTIATE_TEST_SUITE_P(OneToFiveArrows, VolleyTest, testing::Range(1, 6));

TEST_F(TowerTest, OnlyTheFullestGemThatIsNotFullCharges) {
    const float full = static_cast<float>(td::ConfigManager::Instance()->GemCoolDownTime());
    // Gem values are seconds of charge. After half the charge time the second gem goes from 0.4 to
    // 0.9 of full while the first stays at 0.2; the next 0.2 fills the second and leaves about 0.1
    // for the first.
    tower().GemStateList = {full * 0.2f, full * 0.4f, full};
    battle.StepSeconds(full * 0.5);
    EXPECT_FLOAT_EQ(tower().GemStateList[0], full * 0.2f);
    EXPECT_NEAR(tower().GemStateList[1], full * 0.9f, 0.02);
    battle.StepSeconds(full * 0.2);
    EXPECT_FLOAT_EQ(tower().GemStateList[1], full) << "set to exactly the charge time";
    EXPECT_GT(tower().GemStateList[0], full * 0.2f) << "the next one charges";
    EXPECT_EQ(std::ranges::count(gemTexts, "1;1"), 1);
}

TEST_F(TowerTest, SpendingTakesTheFirstFullGem) {
    tower().ActiveGem(2);
    // Drops what activating the gems sent, so only the spending is compared below.
    gemTexts.clear();
    EXPECT_TRUE(tower().IsGemVaild());
    tower().ReduceGem();
    EXPECT_THAT(gemTexts, ElementsAre("0;0"));
    EXPECT_EQ(tower().GemStateList[0], 0);
    // The second gem is still full, so another skill could be paid for.
    EXPECT_TRUE(tower().IsGemVaild());
}

TEST_F(TowerTest, SpendingWithoutAFullGemIsReportedAndChangesNothing) {
    tower().GemStateList = {0.5f};
    EXPECT_FALSE(tower().IsGemVaild());
    tower().ReduceGem();
    EXPECT_THAT(tower().GemStateList, ElementsAre(0.5f));
    // The battle runs after the privacy consent, so the mark goes to analytics.
    EXPECT_THAT(support::RecordsMade(battle.Game().Save()),
                testing::Contains(testing::HasSubstr("|no vaild gem but call ReduceGem")));
}

TEST_F(TowerTest, EachSkillSpendsItsGemAndHoldsTheCrossbowAsItShould) {
    using td::Eu_SkillName;
    struct Case {
        Eu_SkillName skill;
        bool spendsAGem;
        bool holdsTheCrossbow;
    };
    const Case cases[] = {
        {Eu_SkillName::Fire, true, true},        {Eu_SkillName::Lightning, true, true},
        {Eu_SkillName::FingerSlash, true, true}, {Eu_SkillName::Tracer, true, false},
        {Eu_SkillName::Laser, true, true},       {Eu_SkillName::RockSpear, false, true},
        {Eu_SkillName::EnergyWave, false, true}, {Eu_SkillName::BladeStome, false, true},
        {Eu_SkillName::SlowDown, false, true},   {Eu_SkillName::ArcaneWall, false, true},
        {Eu_SkillName::Arrow, false, false},
    };
    for (const Case& c : cases) {
        // Releases the hold left by the previous case; otherwise the next UseSkill would be
        // refused as overlapping.
        tower().OnUseSkillEnd();
        // Starting from an empty list leaves exactly one full gem after the next call, so having
        // no valid gem afterwards means that the skill spent it.
        tower().GemStateList.clear();
        tower().ActiveGem(1);
        tower().UseSkill(c.skill);
        EXPECT_EQ(!tower().IsGemVaild(), c.spendsAGem) << td::SkillName(c.skill);
        EXPECT_EQ(tower().IsUsingSkill(), c.holdsTheCrossbow) << td::SkillName(c.skill);
    }
}

TEST_F(TowerTest, UsingASkillWhileAnotherIsInUseIsReported) {
    tower().ActiveGem(1);
    tower().SetIsUsingSkill(true);
    tower().UseSkill(td::Eu_SkillName::Lightning);
    EXPECT_THAT(battle.Game().GetLog().Messages(engine::LogType::Error),
                testing::Contains("try to use skill while using other skill"));
    EXPECT_TRUE(tower().IsGemVaild()) << "no gem spent";
}

TEST_F(TowerTest, AnArrowStrikesAsManyEnemiesAsItsHitsAllowThenVanishes) {
    struct Case {
        int hitTimes;
        int struck;
    };
    for (const Case c : {Case{1, 1}, Case{3, 3}}) {
        std::vector<Enemy*> line;
        for (int i = 0; i < 5; ++i) {
            // Five stones stand 0.8 apart from x = 1 to 4.2, more than either case can strike, so
            // the arrow runs out of hits and not of enemies.
            line.push_back(&Frozen(Eu_EnemyType::stone, {1 + 0.8f * static_cast<float>(i), 0, 0}));
        }
        auto* arrow = tower().SpawnBullet<td::NormalArrow>(td::Eu_ResName::bulletArrow);
        ASSERT_NE(arrow, nullptr);
        arrow->SetData(c.hitTimes);
        arrow->GetTransform().SetPosition({0, 0, 0});
        arrow->GetTransform().SetEulerZ(0);
        battle.StepSeconds(1);
        int struck = 0;
        for (const Enemy* enemy : line) struck += enemy->HP < enemy->Max_HP ? 1 : 0;
        EXPECT_EQ(struck, c.struck) << c.hitTimes << " hits";
        EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
        // Clears the line so that the next case's arrow meets only its own stones.
        td::EnemyManager::Instance()->AllEnemy_Remove();
        battle.StepFrames(10);
    }
}

// A projectile leaves the muzzle as what its template holds; asked for as another, the template
// is reported by name and nothing flies.
TEST_F(TowerTest, AProjectileIsSpawnedOnlyAsTheKindItsTemplateHolds) {
    const td::NormalArrow* arrow =
        tower().SpawnBullet<td::NormalArrow>(td::Eu_ResName::bulletArrow);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetGameObject().Name(), "bulletArrow");
    const engine::GameObject* muzzle = tower().GetGameObject().Find("bulletPos");
    ASSERT_NE(muzzle, nullptr);
    EXPECT_EQ(arrow->GetTransform().Position(), muzzle->GetTransform().Position());

    EXPECT_EQ(tower().SpawnBullet<td::NormalArrow>(td::Eu_ResName::bulletFire), nullptr);
    // ElementsAre also requires that this is the sole error, so the valid spawn above must have
    // logged nothing.
    EXPECT_THAT(
        battle.Game().GetLog().Messages(engine::LogType::Error),
        ElementsAre("GameObjectPool: the template bulletFire has no NormalArrow component"));
    const engine::GameObject& stage = td::BattleStage::Instance()->Layer.Get()->GetGameObject();
    EXPECT_TRUE(stage.GetComponentsInChildren<td::FireBullet>(false).empty());
}

// A target that is no longer the nearest keeps the crossbow until its two seconds are up.
TEST_F(TowerTest, TheAutomaticTargetIsKeptForTwoSeconds) {
    tower().AutoShootEnable = true;
    const Enemy& first = Frozen(Eu_EnemyType::stone, {5, 0.6f, 0});
    battle.StepFrames(1);
    ASSERT_EQ(tower().autoShoot_targetEnemy, first.ObjID);
    const Enemy& nearer = Frozen(Eu_EnemyType::stone, {2, 0.6f, 0});
    // 0.2 s before the change is due the old target must still hold; the 0.3 s stepped afterwards
    // passes that moment by 0.1 s.
    battle.StepSeconds(tower().autoShoot_changeTargetTime - 0.2);
    EXPECT_EQ(tower().autoShoot_targetEnemy, first.ObjID);
    battle.StepSeconds(0.3);
    EXPECT_EQ(tower().autoShoot_targetEnemy, nearer.ObjID);
}

TEST_F(TowerTest, TheAutomaticTargetIsChosenAgainAtOnceWhenItDies) {
    tower().AutoShootEnable = true;
    Enemy& first = Frozen(Eu_EnemyType::stone, {2, 0.6f, 0});
    const Enemy& other = Frozen(Eu_EnemyType::stone, {5, 0.6f, 0});
    battle.StepFrames(1);
    ASSERT_EQ(tower().autoShoot_targetEnemy, first.ObjID);
    // With one point left, the single damage call below kills it.
    first.HP = 1;
    td::EnemyManager::Instance()->DamageEnemy(&first, td::Eu_SkillName::Fire);
    battle.StepFrames(1);
    EXPECT_EQ(tower().autoShoot_targetEnemy, other.ObjID);
}

// However many arrows strike an enemy at once, it shows one spark per seven frames.
TEST_F(TowerTest, AnEnemyShowsOneArrowHitEffectPerSevenFrames) {
    const Enemy& stone = Frozen(Eu_EnemyType::stone, {2, 0.6f, 0});
    // Counts active root objects by name, so sparks that have been switched off are left out.
    const auto sparks = [this] {
        const engine::Scene& scene = battle.Game().GetEngine().GetScene();
        int shown = 0;
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            const engine::GameObject* object = scene.Root(i);
            if (object->Name() == "hitArrow" && object->ActiveSelf()) ++shown;
        }
        return shown;
    };
    battle.StepFrames(1);
    for (int arrow = 0; arrow < 3; ++arrow) tower().GenHitEffectOnEnemy(stone, {2, 0.6f, 0});
    EXPECT_EQ(sparks(), 1);
    battle.StepFrames(7);
    tower().GenHitEffectOnEnemy(stone, {2, 0.6f, 0});
    // Two, because the first spark is still showing seven frames later.
    EXPECT_EQ(sparks(), 2);
}

// Neither the finger still held nor the enemy still in front looses another arrow once the stage
// has ended; arrows already in the air fly on, but none joins them over several intervals. A
// volley drawn before the end still leaves on its release, so the stage ends between volleys.
TEST_F(TowerTest, TheEndOfAStageStopsShootingAndStraightensTheCrossbow) {
    const engine::GameObject* bow = tower().GetGameObject().Find("crossBow");
    ASSERT_NE(bow, nullptr);
    const auto* crossBow = bow->GetComponent<engine::Animator>();
    ASSERT_NE(crossBow, nullptr);
    tower().AutoShootEnable = true;
    Frozen(Eu_EnemyType::stone, {3, 0.6f, 0});
    const engine::Vector3 at = tower().GetTransform().Position();
    Touch({at.x + 2, at.y + 2, 0});
    // Waits for both an arrow in the air and a crossbow at rest, so that no drawn volley is
    // pending when the stage ends.
    for (int frame = 0; frame < 60 && (ArrowsInFlight().empty() || !crossBow->IsInState("Default"));
         ++frame) {
        battle.StepFrames(1);
    }
    ASSERT_FALSE(ArrowsInFlight().empty()) << "the crossbow was shooting";
    ASSERT_TRUE(crossBow->IsInState("Default"));
    tower().OnStageEnd();
    EXPECT_FALSE(tower().HandShootEnable);
    EXPECT_FALSE(tower().AutoShootEnable);
    EXPECT_EQ(tower().GetTransform().EulerZ(), 0);

    std::vector<td::NormalArrow*> flying = ArrowsInFlight();
    int loosed = 0;
    for (int frame = 0; frame < 60; ++frame) {
        battle.StepFrames(1);
        const std::vector<td::NormalArrow*> now = ArrowsInFlight();
        for (const td::NormalArrow* arrow : now) {
            // Compared with the previous frame's arrows, not with those at the stage's end: a
            // pooled arrow that vanished and was shot again would be in the old list and go
            // unnoticed.
            if (std::ranges::find(flying, arrow) == flying.end()) ++loosed;
        }
        flying = now;
    }
    EXPECT_EQ(loosed, 0);
    EXPECT_EQ(tower().GetTransform().EulerZ(), 0);
}

} // namespace
