/*
 * Follows single enemies through their lives in a running battle: spawning, walking, being hit,
 * attacking the wall, dying and returning from the pool. Each test builds its own fixture, in some
 * cases with saved levels, spawns enemies at chosen spots, deals damage through the enemy manager
 * and steps time to see the effect. Expected values come mostly from the same enemy rows and skill
 * records the game reads, so changes in balance seldom break a test. Where a test relies on a
 * property of that data, it asserts the property first.
 */
#include "battle/Enemy.h"

#include "balance/ConfigManager.h"
#include "battle/DBEff.h"
#include "battle/EnemyManager.h"
#include "battle/HPBar.h"
#include "battle/SkillManager.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "battle/Wall.h"
#include "core/GameObjectPool.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/GameLoader.h"
#include "gamesupport/BattleFixture.h"
#include "persistence/SaveData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using support::BattleFixture;
using td::Enemy;
using td::Eu_EnemyType;
using td::Eu_SkillName;

constexpr int kPlentyOfHP = 1000000;

// The enum's value doubles as the row's id. The result is dereferenced unchecked, so the kind must
// have a row.
const td::CFG_Enemy_Data& Row(Eu_EnemyType kind) {
    return *td::EnemyManager::Instance()->GetEnemyCFGByID(static_cast<int>(kind));
}

// Refers to the record the game itself uses, not a copy. Two tests below rely on this to change a
// skill before striking with it.
const td::SkillInfo& Record(Eu_SkillName skill) {
    return *td::SkillManager::Instance()->GetSkillInfo(skill);
}

float X(const Enemy& enemy) {
    return enemy.GetTransform().Position().x;
}

// Returns a snapshot, so enemies that die or appear later do not change a list already taken.
std::vector<Enemy*> AliveOf(BattleFixture& battle, Eu_EnemyType kind) {
    std::vector<Enemy*> found;
    for (Enemy* enemy : battle.Alive()) {
        if (enemy->enemyType == kind) found.push_back(enemy);
    }
    return found;
}

// Leaves one hit point and then deals a real blow, so that whatever the skill decides about a
// death, such as whether a splitter may split, takes effect.
void Kill(Enemy& enemy, Eu_SkillName skill) {
    enemy.HP = 1;
    td::EnemyManager::Instance()->DamageEnemy(&enemy, skill);
}

TEST(Enemy, SlimesComeInPairsAtHalfTheSlimeRowsHitPoints) {
    BattleFixture battle;
    // One request for a slime puts two on the field.
    td::SpawnManager::Instance()->SpawnEnemyNormal(static_cast<int>(Eu_EnemyType::slm), 2, 0);
    const std::vector<Enemy*> slimes = AliveOf(battle, Eu_EnemyType::slm);
    ASSERT_EQ(slimes.size(), 2u);
    for (const Enemy* slime : slimes) {
        // Integer division: a row with an odd number of hit points loses the odd one.
        EXPECT_EQ(slime->HP, Row(Eu_EnemyType::slm).hp / 2);
        EXPECT_EQ(slime->Max_HP, slime->HP);
    }
}

// The pair a splitter leaves is two slimes like any others: half the slime's row each, not a
// share of the splitter's.
TEST(Enemy, ASplitterStartsAtAThirdAndDiesIntoASlimePairWhereItStood) {
    BattleFixture battle;
    // The lane is passed explicitly because the slimes are checked for having inherited it, along
    // with the x position.
    Enemy& splitter = battle.Spawn(Eu_EnemyType::split, {2.5f, -0.4f, 0}, 2);
    EXPECT_EQ(splitter.HP, Row(Eu_EnemyType::split).hp / 3);

    Kill(splitter, Eu_SkillName::Arrow);
    const std::vector<Enemy*> slimes = AliveOf(battle, Eu_EnemyType::slm);
    ASSERT_EQ(slimes.size(), 2u);
    for (const Enemy* slime : slimes) {
        EXPECT_EQ(slime->HP, Row(Eu_EnemyType::slm).hp / 2);
        EXPECT_FLOAT_EQ(X(*slime), 2.5f);
        EXPECT_EQ(slime->myLayer, 2);
    }
}

TEST(Enemy, ASplitterKilledByASkillThatStopsSplittingLeavesNothing) {
    BattleFixture battle;
    // Guards the premise. If the record stopped forbidding the split, the test would fail here
    // with the reason plain.
    ASSERT_TRUE(Record(Eu_SkillName::Fire).antiSplit);
    Kill(battle.Spawn(Eu_EnemyType::split, {2.5f, -0.4f, 0}), Eu_SkillName::Fire);
    EXPECT_TRUE(battle.Alive().empty());
}

// Arrows scale with the crossbow's level; a bomber's blast hits as hard as a plain arrow
// whatever the level, and a skill as its record says.
TEST(Enemy, EachSourceOfDamageTakesItsOwnShareOfTheRecord) {
    // The level goes in with the saved data, before the battle starts, because it is read at the
    // start of a stage.
    BattleFixture battle({.saved = {{td::Eu_FX::AtkLv, "8"}}});
    const float atkRate = td::ConfigManager::Instance()->GetAttackConfig()->AtkRate;
    // At a rate of 1 an arrow and a bomber's blast would do equal damage, and the table below
    // could not tell them apart.
    ASSERT_LT(atkRate, 1);
    struct Case {
        Eu_SkillName skill;
        int damage;
    };
    // The record's full damage. The arrow's case scales it and drops the fraction, so a rate of
    // 0.75 on a damage of 10 would give 7, while the blast takes it unscaled.
    const int arrow = Record(Eu_SkillName::Arrow).damage;
    const Case cases[] = {
        {Eu_SkillName::Arrow, static_cast<int>(atkRate * static_cast<float>(arrow))},
        {Eu_SkillName::EnemyBoom, arrow},
        {Eu_SkillName::Fire, Record(Eu_SkillName::Fire).damage},
        {Eu_SkillName::Lightning, Record(Eu_SkillName::Lightning).damage},
    };
    for (const Case& c : cases) {
        // A new stone for each case starts unhurt, so no blow is measured on an enemy still
        // reacting to the last one.
        Enemy& stone = battle.Spawn(Eu_EnemyType::stone, {3, 0.6f, 0});
        const int before = stone.HP;
        td::EnemyManager::Instance()->DamageEnemy(&stone, c.skill);
        EXPECT_EQ(before - stone.HP, c.damage) << td::SkillName(c.skill);
    }
}

// The crossbow's level is read when a stage starts, so a level bought between two stages
// makes the next stage's arrows hit harder.
TEST(Enemy, ACrossbowLevelBoughtBetweenStagesScalesTheNextStagesArrows) {
    BattleFixture battle({.saved = {{td::Eu_FX::AtkLv, "1"}}});
    // Measures what an arrow really takes, on a fresh stone each time, so the two stages' results
    // do not affect each other.
    const auto arrowDamage = [&battle] {
        Enemy& stone = battle.Spawn(Eu_EnemyType::stone, {3, 0.6f, 0});
        const int before = stone.HP;
        td::EnemyManager::Instance()->DamageEnemy(&stone, Eu_SkillName::Arrow);
        return before - stone.HP;
    };
    // Looks up the rate and the record anew on each call. Values kept from the first stage would
    // be the old level's.
    const auto expected = [] {
        const float atkRate = td::ConfigManager::Instance()->GetAttackConfig()->AtkRate;
        return static_cast<int>(atkRate * static_cast<float>(Record(Eu_SkillName::Arrow).damage));
    };
    const int first = arrowDamage();
    EXPECT_EQ(first, expected());

    // The level has to be saved before StageStart, which is what reads it. In the other order the
    // next arrow would still hit with the old strength.
    td::SaveData::Instance()->SetInt(td::Eu_FX::AtkLv, 8);
    td::GameLoader::Instance()->StageStart();
    const int next = arrowDamage();
    EXPECT_EQ(next, expected());
    EXPECT_NE(next, first) << "the new level's rate and factor both count";
}

TEST(Enemy, TheFirstHitThatHurtsBringsAHitPointBarShowingWhatIsLeft) {
    BattleFixture battle;
    Enemy& tree = battle.Spawn(Eu_EnemyType::tree, {3, 0.6f, 0});
    // There is no bar on an unhurt enemy, so callers of Bar() have to allow for null.
    EXPECT_EQ(tree.Bar(), nullptr);
    td::EnemyManager::Instance()->DamageEnemy(&tree, Eu_SkillName::Arrow);
    ASSERT_NE(tree.Bar(), nullptr);
    EXPECT_FLOAT_EQ(tree.Bar()->FrontFill(),
                    static_cast<float>(tree.HP) / static_cast<float>(tree.Max_HP));
}

// The shipped skills name no hit effect yet, so the slash borrows the death puff for this test.
TEST(Enemy, AHitEffectStaysOnTheEnemyAlongTheSlashAndIsReusedByTheNextHit) {
    BattleFixture battle;
    // Writes through the const reference into the live record, so the effect's name must be in
    // place before the first blow.
    auto& slash = const_cast<td::SkillInfo&>(Record(Eu_SkillName::FingerSlash));
    slash.hitEff = "leave";
    // The slash's angle is kept on the tower, and the effect takes its rotation from there when
    // the hit lands.
    td::Tower::Instance()->FingerSlashRota = 30;
    Enemy& stone = battle.Spawn(Eu_EnemyType::stone, {3, 0.6f, 0});
    // Enough to survive both slashes, since the second must find the same living enemy for its
    // effect to be reused.
    stone.HP = 1000000;
    td::EnemyManager::Instance()->DamageEnemy(&stone, Eu_SkillName::FingerSlash);
    ASSERT_EQ(stone.carryingEff.size(), 1u);
    ASSERT_NE(stone.carryingEff.front().Get(), nullptr);
    // Kept as a reference because it is read once more after the enemy has let go of it. Going
    // back to the pool deactivates the object.
    const td::DBEff& effect = *stone.carryingEff.front().Get();
    EXPECT_FLOAT_EQ(effect.GetTransform().EulerZ(), 30);
    EXPECT_EQ(effect.Owner(), &stone);
    td::EnemyManager::Instance()->DamageEnemy(&stone, Eu_SkillName::FingerSlash);
    EXPECT_EQ(stone.carryingEff.size(), 1u) << "the same effect plays again";
    stone.ClearAndGoToPool();
    EXPECT_TRUE(stone.carryingEff.empty());
    EXPECT_FALSE(effect.GetGameObject().ActiveSelf()) << "gone with its enemy";
}

// An effect the pool took back some other way and handed to another enemy is that enemy's now:
// the next hit on the first enemy brings an effect of its own rather than replaying the other's.
TEST(Enemy, AHitEffectHandedToAnotherEnemyIsNotReplayedOnTheFirst) {
    BattleFixture battle;
    auto& slash = const_cast<td::SkillInfo&>(Record(Eu_SkillName::FingerSlash));
    slash.hitEff = "leave";
    Enemy& first = battle.Spawn(Eu_EnemyType::stone, {3, 0.6f, 0});
    Enemy& second = battle.Spawn(Eu_EnemyType::stone, {4, -0.4f, 0});
    first.HP = second.HP = 1000000;
    td::EnemyManager& registry = *td::EnemyManager::Instance();
    registry.DamageEnemy(&first, Eu_SkillName::FingerSlash);
    ASSERT_NE(first.carryingEff.front().Get(), nullptr);
    td::DBEff& effect = *first.carryingEff.front().Get();
    // Goes round the enemy on purpose: the first stone is not told, so its list may still point at
    // an effect that is no longer its own.
    td::GameObjectPool::Instance()->ReturnObject(effect.GetGameObject());
    // Gives the pool time to have the effect ready to hand out again.
    battle.StepFrames(6);

    registry.DamageEnemy(&second, Eu_SkillName::FingerSlash);
    // The premise of the test. With a different object here, the checks on ownership below would
    // prove nothing.
    ASSERT_EQ(second.carryingEff.front().Get(), &effect) << "the pool hands the effect out again";
    registry.DamageEnemy(&first, Eu_SkillName::FingerSlash);

    EXPECT_EQ(effect.Owner(), &second);
    // The new effect is looked for at the back, where the latest one is added. The test does not
    // say whether the old entry stays in front of it.
    const td::DBEff* own = first.carryingEff.back().Get();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &effect);
    EXPECT_EQ(own->Owner(), &first);
}

// A stone shrugs off what cannot push a boss: the blow only freezes and flashes it.
TEST(Enemy, AnArrowFreezesAndTintsAStoneWithoutMovingIt) {
    BattleFixture battle;
    const td::SkillInfo& arrow = Record(Eu_SkillName::Arrow);
    // Together these two make the case worth testing: the arrow does have a push, and yet it may
    // not be used on a boss.
    ASSERT_FALSE(arrow.canBeatBackBoss);
    ASSERT_GT(arrow.beatBackDis, 0);
    Enemy& stone = battle.Spawn(Eu_EnemyType::stone, {3, 0.6f, 0});
    td::EnemyManager::Instance()->DamageEnemy(&stone, Eu_SkillName::Arrow);

    EXPECT_TRUE(stone.IsBeatingBack());
    EXPECT_FLOAT_EQ(stone.Body().TimeScale(), 0);
    // The flash lowers the red channel by the skill's rate, so a rate of 0.4 would start it at
    // 0.6, and it climbs back to 1 as the flash fades.
    EXPECT_FLOAT_EQ(stone.Body().ColorMultiplier().r, 1 - arrow.flashRate);
    battle.StepSeconds(arrow.beatBackTime / 2);
    EXPECT_FLOAT_EQ(X(stone), 3) << "frozen in place";
    EXPECT_GT(stone.Body().ColorMultiplier().r, 1 - arrow.flashRate) << "the flash fades";

    // Half the time has passed already, so this ends half a beat-back time after the freeze is
    // over, which leaves the stone time to walk a little.
    battle.StepSeconds(arrow.beatBackTime);
    EXPECT_FALSE(stone.IsBeatingBack());
    EXPECT_FLOAT_EQ(stone.Body().ColorMultiplier().r, 1);
    EXPECT_GT(stone.Body().TimeScale(), 0);
    EXPECT_LT(X(stone), 3) << "walking again";
}

TEST(Enemy, AKnockBackSlidesTheWholeDistanceAndASecondHitStartsItAgainFromThere) {
    BattleFixture battle;
    const td::SkillInfo& wave = Record(Eu_SkillName::EnergyWave);
    // A slow walker, so the few frames after the slide barely move it.
    Enemy& tree = battle.Spawn(Eu_EnemyType::tree, {1, 0.6f, 0});
    tree.HP = kPlentyOfHP;

    td::EnemyManager::Instance()->DamageEnemy(&tree, Eu_SkillName::EnergyWave);
    battle.StepSeconds(wave.beatBackTime / 2);
    const float halfway = X(tree);
    // The slide slows towards its end, so more than half the distance is covered in half the time.
    // A push of 1 from x = 1 would by now be past 1.5 but short of 2.
    EXPECT_GT(halfway, 1 + wave.beatBackDis / 2) << "fast at first, slowing down";
    EXPECT_LT(halfway, 1 + wave.beatBackDis);

    td::EnemyManager::Instance()->DamageEnemy(&tree, Eu_SkillName::EnergyWave);
    // The two extra frames make sure the slide has ended. The tree may walk a little in them,
    // which the tolerance of 0.03 below allows for.
    battle.StepSeconds(wave.beatBackTime + 2 * td::Game::kFrameTime);
    EXPECT_FALSE(tree.IsBeatingBack());
    // The second push runs its full distance from where the tree was hit. What was left of the
    // first is dropped rather than added.
    EXPECT_NEAR(X(tree), halfway + wave.beatBackDis, 0.03);
}

TEST(Enemy, ANinjaNearTheWallFadesOutAfterThreeSecondsAndLosesItsShadow) {
    BattleFixture battle;
    Enemy& ninja = battle.Spawn(Eu_EnemyType::ninja, {6.5f, 0.6f, 0});
    // Stops 0.1 seconds short of the moment the fade starts. The next step ends 0.4 seconds after
    // it, in mid-fade, and the last one 1.4 seconds after it, when the fade is over.
    battle.StepSeconds(ninja.InvisibTime - 0.1);
    EXPECT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::Before);
    battle.StepSeconds(0.5);
    EXPECT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::Fade);
    EXPECT_GT(ninja.Body().ColorMultiplier().a, 0);
    EXPECT_LT(ninja.Body().ColorMultiplier().a, 1);
    battle.StepSeconds(1);
    EXPECT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::After);
    EXPECT_FLOAT_EQ(ninja.Body().ColorMultiplier().a, 0);
    EXPECT_FALSE(ninja.Shadow().GetGameObject().ActiveSelf());
}

TEST(Enemy, ANinjaHitBeforeItFadesNeverFadesInThatLife) {
    BattleFixture battle;
    Enemy& ninja = battle.Spawn(Eu_EnemyType::ninja, {6.5f, 0.6f, 0});
    // The arrow must reveal the ninja without killing it, as the test goes on watching the same
    // life.
    ninja.HP = kPlentyOfHP;
    battle.StepSeconds(1);
    td::EnemyManager::Instance()->DamageEnemy(&ninja, Eu_SkillName::Arrow);
    EXPECT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::Break);
    // Three times the usual wait, so a hit that merely restarted the countdown would be caught.
    battle.StepSeconds(3 * ninja.InvisibTime);
    EXPECT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::Break);
    EXPECT_FLOAT_EQ(ninja.Body().ColorMultiplier().a, 1);
    EXPECT_TRUE(ninja.Shadow().GetGameObject().ActiveSelf());
}

TEST(Enemy, AFadedNinjaHitIsSeenAgainWithItsShadowAndBar) {
    BattleFixture battle;
    Enemy& ninja = battle.Spawn(Eu_EnemyType::ninja, {6.5f, 0.6f, 0});
    ninja.HP = kPlentyOfHP;
    // 1.5 seconds past the start of the fade, enough for it to have finished, as the assertion
    // confirms.
    battle.StepSeconds(ninja.InvisibTime + 1.5);
    ASSERT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::After);
    td::EnemyManager::Instance()->DamageEnemy(&ninja, Eu_SkillName::Arrow);
    EXPECT_EQ(ninja.InvisibStep(), td::EU_InvisibStep::Break);
    EXPECT_FLOAT_EQ(ninja.Body().ColorMultiplier().a, 1);
    EXPECT_TRUE(ninja.Shadow().GetGameObject().ActiveSelf());
    ASSERT_NE(ninja.Bar(), nullptr);
    EXPECT_TRUE(ninja.Bar()->GetGameObject().ActiveSelf());
}

// Each bomber's blast reaches 1.5 beyond the radius of whoever it hurts, so a line of bombers
// goes off one after another while the enemy beyond the last one's reach is spared.
TEST(Enemy, ABomberKilledExplodesAndSetsOffTheBombersNearItInAChain) {
    BattleFixture battle;
    // The distance at which one bomber's blast still touches another: the blast's range plus the
    // victim's own radius.
    const float reach = Enemy::kBoomRange + Row(Eu_EnemyType::boom).hitDistance;
    Enemy& first = battle.Spawn(Eu_EnemyType::boom, {0, -0.4f, 0});
    // Neighbours stand 0.1 inside each other's reach, while the third is beyond the first's. It
    // can therefore die only through the second, which proves the chain.
    Enemy& second = battle.Spawn(Eu_EnemyType::boom, {reach - 0.1f, -0.4f, 0});
    Enemy& third = battle.Spawn(Eu_EnemyType::boom, {2 * reach - 0.2f, -0.4f, 0});
    Enemy& spared = battle.Spawn(Eu_EnemyType::tree, {3 * reach, -0.4f, 0});
    second.HP = third.HP = 1;

    Kill(first, Eu_SkillName::Fire);
    EXPECT_THAT(battle.Alive(), testing::ElementsAre(&spared));
    EXPECT_EQ(spared.HP, spared.Max_HP);
    // Neighbouring bombers lie within each other's blasts, yet each death is counted once.
    EXPECT_EQ(td::EnemyManager::Instance()->DeadCount(), 3);
}

TEST(Enemy, ABomberAtTheWallBlowsItselfUpAndHurtsOnlyTheWall) {
    BattleFixture battle;
    const td::CFG_Enemy_Data& row = Row(Eu_EnemyType::boom);
    // Already on its attack line, so a single frame is enough to set it off.
    battle.Spawn(Eu_EnemyType::boom, {row.attackDistance, -0.4f, 0});
    // Only 0.3 away, far within the range of a blast on death. Its full hit points show that
    // blowing up at the wall does not hurt other enemies.
    Enemy& neighbour = battle.Spawn(Eu_EnemyType::stone, {row.attackDistance + 0.3f, -0.4f, 0});
    battle.StepFrames(1);
    EXPECT_THAT(battle.Alive(), testing::ElementsAre(&neighbour));
    EXPECT_EQ(neighbour.HP, neighbour.Max_HP);
    EXPECT_FLOAT_EQ(td::Wall::Instance()->WallHp(),
                    static_cast<float>(td::ConfigManager::WallHP - row.damage));
}

// The blow lands when the figure strikes, then again every ten seconds.
TEST(Enemy, AnEnemyAtItsLineStrikesTheWallAtOnceAndEveryTenSeconds) {
    BattleFixture battle;
    const td::CFG_Enemy_Data& row = Row(Eu_EnemyType::tree);
    Enemy& tree = battle.Spawn(Eu_EnemyType::tree, {row.attackDistance, 0.6f, 0});
    battle.StepFrames(1);
    EXPECT_EQ(tree.Body().LastAnimationName(), "attack");
    // Long enough for the attack animation to reach its strike and finish. The wall is not hurt
    // when the animation starts but when the blow lands.
    battle.StepSeconds(1);
    const float full = static_cast<float>(td::ConfigManager::WallHP);
    EXPECT_FLOAT_EQ(td::Wall::Instance()->WallHp(), full - static_cast<float>(row.damage));
    EXPECT_EQ(tree.Body().LastAnimationName(), "idle");
    // Ends about half a second before the next attack is due. The step after it runs about a
    // second past that point, time for the second blow to land.
    battle.StepSeconds(tree.attackInterval - 1.5);
    EXPECT_FLOAT_EQ(td::Wall::Instance()->WallHp(), full - static_cast<float>(row.damage));
    battle.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(td::Wall::Instance()->WallHp(), full - 2 * static_cast<float>(row.damage));
}

TEST(Enemy, AnEnemyWalksAtItsDifficultySpeedAndStopsOnItsLine) {
    // The saved value is in thousandths, so 1200 means 1.2 times the row's speed, and the
    // animation is sped up by the same factor.
    BattleFixture battle({.saved = {{td::Eu_FX::Diff_MoveSpeed, "1200"}}});
    const td::CFG_Enemy_Data& row = Row(Eu_EnemyType::wolf);
    Enemy& wolf = battle.Spawn(Eu_EnemyType::wolf, {2, 0.6f, 0});
    EXPECT_FLOAT_EQ(wolf.MoveSpeed, row.moveSpeed * 1.2f);
    EXPECT_FLOAT_EQ(wolf.Body().TimeScale(), 1.2f);
    battle.StepSeconds(1);
    EXPECT_NEAR(X(wolf), 2 - row.moveSpeed * 1.2f, 0.05);
    // Far more time than the walk needs. The wolf must end exactly on its line, neither
    // overshooting nor stopping short by part of a frame's step.
    battle.StepSeconds(20);
    EXPECT_FLOAT_EQ(X(wolf), row.attackDistance);
}

// The difficulty's speed is read once a stage and taken at each life's start: an enemy back from
// the pool in the stage after the difficulty rose walks faster, and the slow-down field lets it
// go at that speed too.
TEST(Enemy, ADifficultyRaisedBetweenStagesSpeedsTheNextStagesLives) {
    BattleFixture battle({.saved = {{td::Eu_FX::Diff_MoveSpeed, "1000"}}});
    const float kindSpeed = Row(Eu_EnemyType::wolf).moveSpeed;
    Enemy& first = battle.Spawn(Eu_EnemyType::wolf, {2, 0.6f, 0});
    EXPECT_FLOAT_EQ(first.MoveSpeed, kindSpeed);
    battle.Kill(first);

    td::SaveData::Instance()->SetInt(td::Eu_FX::Diff_MoveSpeed, 1500);
    // Reads the newly saved difficulty. Without this call the next life would start at the old
    // speed.
    td::EnemyManager::Instance()->OnStageStart();
    // Long enough for the pool to have the wolf ready again.
    battle.StepSeconds(1);
    Enemy& next = battle.Spawn(Eu_EnemyType::wolf, {2, 0.6f, 0});
    // Only if it is the same object does the test show that a reused enemy takes its speed anew
    // instead of keeping the last life's.
    ASSERT_EQ(&next, &first);
    EXPECT_FLOAT_EQ(next.MoveSpeed, kindSpeed * 1.5f);
    // The strip first covers the wolf at 2 and slows it. Moved to 9, it no longer does, and the
    // wolf must return to 1.5 times its row's speed, not to the row's own.
    td::EnemyManager::Instance()->SlowDownEnemey_RectRange(2, 1);
    td::EnemyManager::Instance()->SlowDownEnemey_RectRange(9, 1);
    EXPECT_FLOAT_EQ(next.MoveSpeed, kindSpeed * 1.5f);
}

TEST(Enemy, OneFoundPastItsLineIsPutBackAndTheFirstCaseIsReportedOnce) {
    BattleFixture battle;
    const float line = Row(Eu_EnemyType::wolf).attackDistance;
    // Both start past the line, by 1 and by 2. Both are put back in the same frame, but only one
    // report may come of it.
    Enemy& first = battle.Spawn(Eu_EnemyType::wolf, {line - 1, 0.6f, 0});
    Enemy& second = battle.Spawn(Eu_EnemyType::wolf, {line - 2, 1.6f, 0});
    battle.StepFrames(1);
    EXPECT_FLOAT_EQ(X(first), line);
    EXPECT_FLOAT_EQ(X(second), line);
    const std::vector<std::string> errors = battle.Game().GetLog().Messages(engine::LogType::Error);
    // Counts by the start of the message, where 3 is the wolf's id. What follows it is left
    // unchecked.
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [](const std::string& error) {
                                        return error.starts_with("OnEnemyOverDistance,3,");
                                    }),
              1);
}

TEST(Enemy, ForcedIdleHoldsAnEnemyStillUntilItIsLetGo) {
    BattleFixture battle;
    Enemy& lancer = battle.Spawn(Eu_EnemyType::lancer, {3, 0.6f, 0});
    // Acts on the enemies on the field through the registry, and the same call with false lets
    // them walk again.
    td::EnemyManager::Instance()->AllEnemy_Idle(true);
    battle.StepSeconds(1);
    EXPECT_FLOAT_EQ(X(lancer), 3);
    EXPECT_EQ(lancer.Body().LastAnimationName(), "idle");
    td::EnemyManager::Instance()->AllEnemy_Idle(false);
    battle.StepSeconds(1);
    EXPECT_LT(X(lancer), 3);
    EXPECT_EQ(lancer.Body().LastAnimationName(), "run");
}

// A pooled enemy serves again as if new: full hit points, its own id, no bar, no tint.
TEST(Enemy, AnEnemyBackFromThePoolStartsAWholeNewLife) {
    BattleFixture battle;
    Enemy& wolf = battle.Spawn(Eu_EnemyType::wolf, {3, 0.6f, 0});
    // A first blow that leaves its marks, a bar and a tint, so there is something for the next
    // life to shed.
    td::EnemyManager::Instance()->DamageEnemy(&wolf, Eu_SkillName::Arrow);
    Kill(wolf, Eu_SkillName::Arrow);
    battle.StepSeconds(0.5);
    Enemy& again = battle.Spawn(Eu_EnemyType::wolf, {4, 0.6f, 0});
    ASSERT_EQ(&again, &wolf) << "the pool hands the same object out again";
    // Kill had set the hit points to 1, so a full count here means they were filled again from the
    // row.
    EXPECT_EQ(again.HP, Row(Eu_EnemyType::wolf).hp);
    EXPECT_FALSE(again.IsDead);
    EXPECT_EQ(again.Bar(), nullptr);
    EXPECT_EQ(again.Body().ColorMultiplier(), engine::Color(1, 1, 1, 1));
    // The counter already stands at the next id to give out, so the newest enemy has the one
    // before it.
    EXPECT_EQ(again.ObjID, td::SpawnManager::Instance()->objcetIDCount - 1);
}

} // namespace
