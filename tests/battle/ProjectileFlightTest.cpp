#include "battle/Bullet_Base.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/EnergyWave.h"
#include "battle/FireBullet.h"
#include "battle/NormalArrow.h"
#include "battle/SkillManager.h"
#include "battle/TracerBullet.h"
#include "engine/GameObject.h"
#include "gamesupport/BattleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using support::BattleFixture;
using td::Enemy;
using td::Eu_EnemyType;
using td::Eu_ResName;
using td::Eu_SkillName;

constexpr int kPlentyOfHP = 1000000;

class ProjectileFlightTest : public testing::Test {
protected:
    Enemy& Target(engine::Vector3 at, Eu_EnemyType kind = Eu_EnemyType::stone) {
        Enemy& enemy = battle.Spawn(kind, at);
        enemy.HP = enemy.Max_HP = kPlentyOfHP;
        enemy.SetForceIdle(true);
        return enemy;
    }

    static int Damage(Eu_SkillName skill) {
        return td::SkillManager::Instance()->GetSkillInfo(skill)->damage;
    }

    static int HitsTaken(const Enemy& enemy, Eu_SkillName skill) {
        return (enemy.Max_HP - enemy.HP) / Damage(skill);
    }

    static bool InFlight(const td::Bullet_Base& bullet) {
        return bullet.GetGameObject().ActiveSelf();
    }

    BattleFixture battle;
};

// Each puff burns on its own clock, a fifth of a second after it left and every fifth after.
TEST_F(ProjectileFlightTest, TwoOverlappingFirePuffsEachBurnAnEnemyEveryFifthOfASecond) {
    const Enemy& enemy = Target({1, 0, 0});
    for (int i = 0; i < 2; ++i) {
        auto& puff = battle.Launch<td::FireBullet>(Eu_ResName::bulletFire, {1, 0, 0});
        puff.MoveSpeed = 0;
        puff.SetData(2);
    }
    battle.StepSeconds(0.15);
    EXPECT_EQ(HitsTaken(enemy, Eu_SkillName::Fire), 0);
    battle.StepSeconds(0.1);
    EXPECT_EQ(HitsTaken(enemy, Eu_SkillName::Fire), 2);
    battle.StepSeconds(0.2);
    EXPECT_EQ(HitsTaken(enemy, Eu_SkillName::Fire), 4);
}

TEST_F(ProjectileFlightTest, AFirePuffLivesAsLongAsItIsTold) {
    auto& puff = battle.Launch<td::FireBullet>(Eu_ResName::bulletFire, {-3, 3, 0});
    puff.SetData(0.5f);
    battle.StepSeconds(0.45);
    EXPECT_TRUE(InFlight(puff));
    battle.StepSeconds(0.1);
    EXPECT_FALSE(InFlight(puff));
}

TEST_F(ProjectileFlightTest, AnEnergyWaveStrikesEachEnemyOnceHoweverLongItStaysInReach) {
    const Enemy& enemy = Target({1, 0, 0});
    auto& wave = battle.Launch<td::EnergyWave>(Eu_ResName::bulletEnergyWave, {1, 0, 0});
    wave.MoveSpeed = 0;
    battle.StepSeconds(1);
    EXPECT_EQ(HitsTaken(enemy, Eu_SkillName::EnergyWave), 1);
}

TEST_F(ProjectileFlightTest, AnEnergyWaveReachesAsFarAsItsSkillSaysAndIsDrawnToMatch) {
    const float reach =
        std::stof(*td::SkillManager::Instance()->GetSkillInfo(Eu_SkillName::EnergyWave)->param);
    auto& wave = battle.Launch<td::EnergyWave>(Eu_ResName::bulletEnergyWave, {1, 0, 0});
    EXPECT_FLOAT_EQ(wave.TriggerDistance, reach);
    EXPECT_FLOAT_EQ(wave.GetTransform().LocalScale().x, reach / td::EnergyWave::kDrawnReach);
}

// Its target gone while it floats, a bolt flies at the far right of the field instead, and
// bursts on whatever it meets there. The pool may hand the dead target's object out again as a
// new enemy, well off that heading, before the bolt sets off: that is another enemy, not its
// target. The parameter says whether it does.
class TracerWithoutItsTarget : public ProjectileFlightTest,
                               public testing::WithParamInterface<bool> {};

TEST_P(TracerWithoutItsTarget, FliesTowardTheFarRight) {
    Enemy& target = Target({2, 1.6f, 0}, Eu_EnemyType::wolf);
    auto& bolt = battle.Launch<td::TracerBullet>(Eu_ResName::bulletTracker, {-3, 0, 0});
    bolt.SetTarget(target.ObjID);
    bolt.AfterEnable();
    battle.StepSeconds(0.5);
    target.HP = 1;
    td::EnemyManager::Instance()->DamageEnemy(&target, Eu_SkillName::Fire);
    battle.StepSeconds(0.15);
    if (GetParam()) {
        ASSERT_EQ(&Target({5, 3.5f, 0}, Eu_EnemyType::wolf), &target);
    }
    battle.StepSeconds(0.4);

    const engine::Vector3 from = bolt.GetTransform().Position();
    const float radians = bolt.GetTransform().EulerZ() * 3.14159265f / 180;
    const float yAtTheRight =
        from.y + std::tan(radians) * (td::TracerBullet::kTargetlessX - from.x);
    EXPECT_LE(std::abs(yAtTheRight), td::TracerBullet::kTargetlessHeight + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(TargetDiedOrCameBackAsAnother, TracerWithoutItsTarget, testing::Bool());

// A screen of stones across the field: whichever way the bolt floats off, it meets one.
TEST_F(ProjectileFlightTest, ATracerBoltBurstsOnTheFirstEnemyItTouches) {
    std::vector<const Enemy*> screen;
    for (float y = -3.5f; y <= 3.5f; y += 0.5f) screen.push_back(&Target({3, y, 0}));
    auto& bolt = battle.Launch<td::TracerBullet>(Eu_ResName::bulletTracker, {-3, 0, 0});
    bolt.AfterEnable();
    battle.StepSeconds(1.9);
    int hits = 0;
    for (const Enemy* stone : screen) hits += HitsTaken(*stone, Eu_SkillName::Tracer);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(InFlight(bolt));
}

// Taken again after an early return, a projectile gets a whole new life: the old timer must
// not take it back early.
TEST_F(ProjectileFlightTest, AProjectileTakenAgainAfterAnEarlyReturnLivesItsWholeLife) {
    auto& first = battle.Launch<td::NormalArrow>(Eu_ResName::bulletArrow, {-3, 3, 0}, 90);
    battle.StepSeconds(1);
    first.ReturnToPool();
    battle.StepSeconds(0.2);
    auto& again = battle.Launch<td::NormalArrow>(Eu_ResName::bulletArrow, {-3, 3, 0}, 90);
    ASSERT_EQ(&again, &first);
    battle.StepSeconds(1.5);
    EXPECT_TRUE(InFlight(again)) << "past the first life's end";
    battle.StepSeconds(0.6);
    EXPECT_FALSE(InFlight(again));
}

} // namespace
