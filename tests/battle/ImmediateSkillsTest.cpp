/*
 * Casts the skills that start at once on a button press and measures what they do to enemies, to
 * the tower's energy and to the screen. The fixture sets up a running stage with one full gem; a
 * test then places motionless enemies, calls UseSkill and plays the finger with Hold and Lift
 * while time is stepped. Damage is read as lost hit points and compared with the skill's
 * configured damage. Many tests end with ExpectNormalMode, because a skill that does not finish
 * would leave the crossbow unable to aim.
 */
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/FireBullet.h"
#include "battle/InputManager.h"
#include "battle/Lightning.h"
#include "battle/SkillManager.h"
#include "battle/Tower.h"
#include "battle/TracerBullet.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gamesupport/AnalyticsRecords.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/RecordingSkillHud.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using support::BattleFixture;
using td::Enemy;
using td::Eu_EnemyType;
using td::Eu_SkillName;
using td::Tower;

// Hit points no skill here can take in one test, so every hit shows in what is lost.
constexpr int kToughHP = 1'000'000;

// A running stage with one full gem and the enemies the test puts there, frozen in place; the
// skills are cast as the skill bar casts them and played through the finger.
class ImmediateSkillsTest : public testing::Test {
protected:
    // The gem list is emptied before ActiveGem(1) so that a single gem is left. The tests rely on
    // this: IsGemVaild turning false after a cast then means that this one gem was spent.
    explicit ImmediateSkillsTest(BattleFixture::Options options = {})
        : battle(std::move(options)) {
        td::BattleStage::Instance()->IsStageRunning = true;
        tower().LoadGemInfo(false);
        tower().OnStageStart();
        tower().GemStateList.clear();
        tower().ActiveGem(1);
    }

    static Tower& tower() { return *Tower::Instance(); }

    static engine::Vector3 OnScreen(engine::Vector3 world) {
        return engine::Camera::Main()->WorldToScreenPoint(world);
    }

    // Current and maximum hit points are raised together, and the forced idle keeps the enemy on
    // the spot the test chose, so its distance from a beam or slash stays as written.
    Enemy& Tough(engine::Vector3 at) {
        Enemy& enemy = battle.Spawn(Eu_EnemyType::stone, at);
        enemy.SetForceIdle(true);
        enemy.HP = enemy.Max_HP = kToughHP;
        return enemy;
    }

    // Holds only for an enemy from Tough whose HP the test has not set again; an untouched one
    // gives 0.
    static int Lost(const Enemy& enemy) { return kToughHP - enemy.HP; }

    static int Damage(Eu_SkillName skill) {
        return td::SkillManager::Instance()->GetSkillInfo(skill)->damage;
    }

    // Takes a point on the field, not on the screen, and leaves the finger down afterwards. Lift
    // has to follow before a test can make a fresh touch.
    void Hold(engine::Vector3 world, double seconds) {
        battle.Game().PointerDown(OnScreen(world));
        battle.StepSeconds(seconds);
    }

    // The release is noticed in a frame, so one is stepped before the caller checks its result.
    void Lift() {
        battle.Game().PointerUp();
        battle.StepFrames(1);
    }

    // Goes through the scene root by root and leaves out inactive objects, so pooled ones are not
    // counted. The result keeps the scene's order, which the tracer test compares against.
    template <class T> std::vector<T*> Active() {
        std::vector<T*> found;
        const engine::Scene& scene = tower().GetGameObject().GetScene();
        for (std::size_t root = 0; root < scene.RootCount(); ++root) {
            for (T* item : scene.Root(root)->GetComponentsInChildren<T>(false)) {
                found.push_back(item);
            }
        }
        return found;
    }

    // Back in normal mode, a touch aims the crossbow at once again.
    void ExpectNormalMode() {
        EXPECT_FALSE(tower().IsUsingSkill());
        // The flag alone does not prove the crossbow obeys again, so a brief touch is made and the
        // angle left behind is compared with the one AimAngle gives for this point.
        const engine::Vector3 point{0, 2.5f, 0};
        Hold(point, 0.05);
        Lift();
        EXPECT_FLOAT_EQ(tower().rotaZ, Tower::AimAngle(point - tower().GetTransform().Position()));
    }

    BattleFixture battle;
};

TEST_F(ImmediateSkillsTest, FireStreamsOneBulletATenthOfASecondWhileHeldThenEnds) {
    tower().UseSkill(Eu_SkillName::Fire);
    EXPECT_FALSE(tower().IsGemVaild());
    EXPECT_TRUE(tower().IsUsingSkill());
    battle.StepSeconds(1);
    EXPECT_EQ(tower().energy, tower().maxEnergy) << "nothing leaves without a touch";
    // At one bullet each 0.1 s, 1.05 s can hold 11 at most, counting one at the very start. The
    // lower bound of 8 leaves room for frames that do not fall on the tenths.
    Hold({2, 0, 0}, 1.05);
    const float spent = tower().maxEnergy - tower().energy;
    EXPECT_LE(spent, 11) << "never more than one bullet each 0.1 s held";
    EXPECT_GE(spent, 8);
    EXPECT_FALSE(Active<td::FireBullet>().empty());
    // 0.15 s for each use is longer than the 0.1 s a bullet takes, so the energy surely runs out:
    // 20 uses would need 2 s and get 3 s.
    Hold({2, 0, 0}, 0.15 * tower().maxEnergy);
    Lift();
    ExpectNormalMode();
}

TEST_F(ImmediateSkillsTest, LaserBurnsAlongTheBeamEveryTenthOfASecondAndStartsCleanly) {
    Enemy& inBeam = Tough({3, 0, 0});
    Enemy& aside = Tough({3, 2.5f, 0});
    tower().UseSkill(Eu_SkillName::Laser);
    EXPECT_FALSE(tower().IsGemVaild());
    EXPECT_TRUE(tower().IsUsingSkill());
    Hold({3, 0, 0}, 0.5);
    EXPECT_GT(Lost(inBeam), 0);
    EXPECT_EQ(Lost(aside), 0);
    // The number of burns in half a second depends on the frames, so only this is fixed: the loss
    // is a whole number of full hits.
    EXPECT_EQ(Lost(inBeam) % Damage(Eu_SkillName::Laser), 0);
    Hold({3, 0, 0}, 0.15 * tower().maxEnergy);
    Lift();
    ExpectNormalMode();
    EXPECT_THAT(support::RecordsMade(battle.Game().Save()),
                testing::Not(testing::Contains(testing::HasSubstr("Laser Error"))));
}

struct TracerCase {
    Eu_EnemyType kind;
    // For a splitter this counts the bolts for its slimes as well as those for its own body.
    int boltsToKill;
};

class TracerTest : public ImmediateSkillsTest, public testing::WithParamInterface<TracerCase> {};

// A splitter is worth its slimes too: two of a third of its table hit points each.
TEST_P(TracerTest, SpreadsItsBoltsSoEachEnemyGetsJustEnoughToDie) {
    const TracerCase c = GetParam();
    const int bolt = Damage(Eu_SkillName::Tracer);
    // The division comes first and drops the remainder, so 100 hit points give 33 * 2 = 66 and not
    // 67.
    const int slimes = battle.Registry().CFG_Enemy.RowOf(8)->hp / 3 * 2;
    Enemy& near = battle.Spawn(c.kind, {1, 0, 0});
    near.SetForceIdle(true);
    // With a bolt of 50 and slimes worth 66, a splitter for four bolts gets 200 - 66 = 134, so
    // body and slimes together use up the four exactly. A stone for two bolts gets 100.
    near.HP = c.boltsToKill * bolt - (c.kind == Eu_EnemyType::split ? slimes : 0);
    Enemy& far = Tough({4, 0, 0});
    // Replaces the huge value from Tough: one bolt is now enough, and a second on this enemy would
    // be wasted.
    far.HP = bolt;
    tower().UseSkill(Eu_SkillName::Tracer);
    EXPECT_FALSE(tower().IsGemVaild());
    EXPECT_FALSE(tower().IsUsingSkill()) << "the arrows keep flying";
    battle.StepSeconds(0.5);
    std::vector<int> targets;
    for (const td::TracerBullet* tracer : Active<td::TracerBullet>()) {
        targets.push_back(tracer->targetEnemy);
    }
    // The first gem level's eight bolts: the rest fly without a target.
    std::vector<int> expected(static_cast<std::size_t>(c.boltsToKill), near.ObjID);
    // The nearer enemy is served first. For the stone the list is near twice, far once and five
    // without a target; for the splitter it is near four times, far once and three without.
    expected.push_back(far.ObjID);
    expected.resize(8, td::TracerBullet::kNoTarget);
    EXPECT_EQ(targets, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TracerTest,
                         testing::Values(TracerCase{Eu_EnemyType::stone, 2},
                                         TracerCase{Eu_EnemyType::split, 4}));

TEST_F(ImmediateSkillsTest, FingerSlashCutsItsFullLengthHoweverShortTheSwipe) {
    const float length = 2.5f; // the first gem level's slash
    Enemy& withinReach = Tough({-2, 0.5f, 0});
    // The slash starts at x -3 and reaches -3 + 2.5 = -0.5. The first enemy at -2 lies inside
    // although the swipe ends at -2.5; this one stands at 0.5, a full unit past the end.
    Enemy& beyondReach = Tough({-3 + length + 1, 0.5f, 0});
    tower().UseSkill(Eu_SkillName::FingerSlash);
    EXPECT_FALSE(tower().IsGemVaild());
    const float slashes = tower().maxEnergy;
    // One swipe for each unit of energy, so the last one also ends the skill, which
    // ExpectNormalMode needs below.
    for (int slash = 0; slash < static_cast<int>(slashes); ++slash) {
        Hold({-3, 0.5f, 0}, 0.05);
        battle.Game().PointerMove(OnScreen({-2.5f, 0.5f, 0}));
        battle.StepFrames(1);
        Lift();
    }
    EXPECT_EQ(Lost(withinReach), static_cast<int>(slashes) * Damage(Eu_SkillName::FingerSlash));
    EXPECT_EQ(Lost(beyondReach), 0);
    EXPECT_FLOAT_EQ(tower().FingerSlashRota, 0);
    ExpectNormalMode();
}

// The buttons are no place to begin a slash: it begins at the first held point off them, and
// later held points do not move it.
TEST_F(ImmediateSkillsTest, AFingerSlashBegunOverTheButtonsStartsWhereTheFingerLeavesThem) {
    Enemy& fromTheFirstPointOff = Tough({-1.5f, 2.5f, 0});
    Enemy& fromTheButton = Tough({-1.5f, 0.5f, 0});
    tower().UseSkill(Eu_SkillName::FingerSlash);
    // Called directly so that the on-interface flag can be set for each point: true here, so this
    // point is passed over. The next one, at y 2.5, becomes the start, and the third must not
    // replace it.
    tower().shootAction({-3, 0.5f, 0}, true);
    tower().shootAction({-3, 2.5f, 0}, false);
    tower().shootAction({-3, 0.5f, 0}, false);
    // The cut is made on release, in the direction from the stored start to this point: level
    // along y 2.5, where the first enemy stands.
    td::InputManager::Instance()->OnUp.Invoke({-2.5f, 2.5f, 0});
    EXPECT_EQ(Lost(fromTheFirstPointOff), Damage(Eu_SkillName::FingerSlash));
    EXPECT_EQ(Lost(fromTheButton), 0);
}

TEST_F(ImmediateSkillsTest, LightningWithNoEnemySpendsItsRoundsAndEnds) {
    tower().UseSkill(Eu_SkillName::Lightning);
    EXPECT_FALSE(tower().IsGemVaild());
    EXPECT_TRUE(tower().IsUsingSkill());
    // Rounds without a target must still run out; if they waited for an enemy, the tower would
    // stay in skill mode.
    battle.StepSeconds(1);
    EXPECT_TRUE(Active<td::Lightning>().empty());
    ExpectNormalMode();
}

// At the third gem level a cast holds six bolts.
class SixBoltLightningTest : public ImmediateSkillsTest {
protected:
    // The saved step has to go in through the options, because the base constructor loads the gem
    // info before the body of this one runs.
    SixBoltLightningTest()
        : ImmediateSkillsTest({.saved = {{td::Eu_FX::MagicGemLv_Step, "5"}}}) {}
};

TEST_F(SixBoltLightningTest, TwoRoundsOfThreeBoltsTheSpareOneOnTheLowerEnemy) {
    Enemy& upper = Tough({2, 1, 0});
    Enemy& lower = Tough({2.5f, -1, 0});
    const int bolt = Damage(Eu_SkillName::Lightning);
    tower().UseSkill(Eu_SkillName::Lightning);
    battle.StepSeconds(0.3);
    // Three bolts over two enemies give one each and one spare, so the first round deals 1 and 2.
    // After the second the totals are 2 and 4, all six bolts.
    EXPECT_EQ(Lost(upper), bolt);
    EXPECT_EQ(Lost(lower), 2 * bolt);
    battle.StepSeconds(0.4);
    EXPECT_EQ(Lost(upper), 2 * bolt);
    EXPECT_EQ(Lost(lower), 4 * bolt);
    ExpectNormalMode();
    // The gem is filled again for a second cast, to show that the round count starts afresh and
    // does not carry on from the first.
    tower().ActiveGem(1);
    tower().UseSkill(Eu_SkillName::Lightning);
    EXPECT_EQ(tower().LightningRound, 2) << "every cast of six strikes in two rounds";
}

} // namespace

// The skills the finger drives show their uses on the screen's energy bar: full at the start,
// falling with every use, gone at the end. The others show none.
TEST_F(ImmediateSkillsTest, TheFingerDrivenSkillsShowTheirUsesOnTheEnergyBar) {
    struct Case {
        Eu_SkillName skill;
        bool hasBar;
    };
    const Case cases[] = {
        {Eu_SkillName::Fire, true},        {Eu_SkillName::Laser, true},
        {Eu_SkillName::FingerSlash, true}, {Eu_SkillName::Lightning, false},
        {Eu_SkillName::Tracer, false},
    };
    support::RecordingSkillHud& hud = support::RecordingSkillHud::HandToStage();
    Tower& crossbow = tower();
    for (const Case& c : cases) {
        // Clears what the skill before left in the recorder, so the exact counts below belong to
        // this skill alone.
        hud.Forget();
        crossbow.ActiveGem(1);
        crossbow.UseSkill(c.skill);
        EXPECT_EQ(hud.fingerHidden, 1)
            << td::SkillName(c.skill) << ": using a skill hides the hint";
        // Touches until the skill is over, with x changing between 1 and 2. The limit of 100 keeps
        // a skill that never ends from hanging the test.
        for (int swipe = 0; swipe < 100 && crossbow.IsUsingSkill(); ++swipe) {
            Hold({1.0f + static_cast<float>(swipe % 2), 0, 0}, 0.3);
            Lift();
        }
        if (!c.hasBar) {
            EXPECT_TRUE(hud.shownBars.empty()) << td::SkillName(c.skill);
            continue;
        }
        // Stops the test here if no bar was shown, since the next lines read the first entry.
        ASSERT_EQ(hud.shownBars.size(), 1u) << td::SkillName(c.skill);
        EXPECT_EQ(hud.shownBars[0].skill, c.skill);
        EXPECT_EQ(hud.shownBars[0].maxEnergy, crossbow.maxEnergy);
        ASSERT_FALSE(hud.values.empty());
        EXPECT_EQ(hud.values.back(), 0) << "the last use takes the bar away";
        EXPECT_EQ(hud.values.size(), static_cast<std::size_t>(crossbow.maxEnergy))
            << "one value a use, the last one 0";
        EXPECT_TRUE(std::ranges::is_sorted(hud.values, std::ranges::greater{}))
            << td::SkillName(c.skill);
        // With 5 uses the values would be 0.8, 0.6, 0.4, 0.2 and 0: the full bar is not reported
        // as a value, so the first is already one use down.
        EXPECT_FLOAT_EQ(hud.values.front(), (crossbow.maxEnergy - 1) / crossbow.maxEnergy);
    }
}

TEST_F(ImmediateSkillsTest, EveryVolleyTheCrossbowLoosesHidesTheIdleHint) {
    support::RecordingSkillHud& hud = support::RecordingSkillHud::HandToStage();
    Hold({3, 0, 0}, 0.5);
    Lift();
    // No skill is cast here, so the calls come from plain shooting. How many volleys fit into half
    // a second is left open; one is enough.
    EXPECT_GE(hud.fingerHidden, 1);
}
