#include "battle/EnemyBullet.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/Wall.h"
#include "core/GameObjectPool.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameLoader.h"
#include "gamesupport/BattleFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::BattleFixture;
using td::EnemyBullet;
using td::Eu_EnemyType;

constexpr float kMaxHP = td::ConfigManager::WallHP;
// How far a bullet flies in one frame, at the template's speed of 4.
constexpr float kFrameFlight = 4.0f / 60;

// A bullet from the pool, as an archer looses it: placed, carrying its damage.
EnemyBullet& Launch(engine::Vector3 at, int damage) {
    engine::GameObject& object = *td::GameObjectPool::Instance()->GetObject("enemy_bullet");
    object.GetTransform().SetPosition(at);
    EnemyBullet& bullet = *object.GetComponent<EnemyBullet>();
    bullet.SetDamage(damage);
    return bullet;
}

bool Flying(const EnemyBullet& bullet) {
    return bullet.GetGameObject().ActiveInHierarchy();
}

std::vector<EnemyBullet*> FlyingBullets(BattleFixture& battle) {
    std::vector<EnemyBullet*> flying;
    const engine::Scene& scene = battle.Game().GetEngine().GetScene();
    for (std::size_t n = 0; n < scene.RootCount(); ++n) {
        for (EnemyBullet* bullet : scene.Root(n)->GetComponentsInChildren<EnemyBullet>(false))
            flying.push_back(bullet);
    }
    return flying;
}

float WallHP() {
    return td::Wall::Instance()->WallHp();
}

TEST(EnemyBullet, FliesAlongItsOwnLeftAtItsSpeed) {
    struct Case {
        float turn;
        engine::Vector3 after;
    };
    const Case cases[] = {{0, {-2, 0, 0}}, {90, {0, -2, 0}}, {180, {2, 0, 0}}};
    for (const Case& c : cases) {
        BattleFixture battle;
        EnemyBullet& bullet = Launch({}, 1);
        bullet.GetTransform().SetEulerZ(c.turn);
        battle.StepFrames(30);
        const engine::Vector3 at = bullet.GetTransform().Position();
        EXPECT_NEAR(at.x, c.after.x, kFrameFlight) << "turned " << c.turn;
        EXPECT_NEAR(at.y, c.after.y, kFrameFlight) << "turned " << c.turn;
    }
}

TEST(EnemyBullet, AtTheWallItGoesBackToThePoolAndTheWallTakesItsDamageOnce) {
    BattleFixture battle;
    EnemyBullet& bullet = Launch({-3.9f, 0, 0}, 3);
    battle.StepSeconds(0.2);
    EXPECT_FALSE(Flying(bullet));
    EXPECT_FLOAT_EQ(WallHP(), kMaxHP - 3);
    battle.StepSeconds(3);
    EXPECT_FLOAT_EQ(WallHP(), kMaxHP - 3);
}

TEST(EnemyBullet, OneAlreadyAtTheWallStrikesInItsFirstFrame) {
    BattleFixture battle;
    EnemyBullet& bullet = Launch({td::EnemyBullet::kWallX, 0.6f, 0}, 2);
    battle.StepFrames(1);
    EXPECT_FALSE(Flying(bullet));
    EXPECT_FLOAT_EQ(WallHP(), kMaxHP - 2);
}

TEST(EnemyBullet, OneWhoseLifeEndsOnTheWayVanishesHarmlessly) {
    BattleFixture battle;
    EnemyBullet& bullet = Launch({7, 0, 0}, 3); // 2.75 s from the wall
    battle.StepSeconds(1.9);
    EXPECT_TRUE(Flying(bullet));
    battle.StepSeconds(0.2);
    EXPECT_FALSE(Flying(bullet));
    battle.StepSeconds(2);
    EXPECT_FLOAT_EQ(WallHP(), kMaxHP);
}

// A bullet that struck early goes back with its life timer stopped; handed out again, it lives
// its full new life, and the timer of its first life never takes it back.
TEST(EnemyBullet, HandedOutAgainItLivesAFreshLife) {
    BattleFixture battle;
    EnemyBullet& first = Launch({-3.9f, 0, 0}, 3);
    const double firstLaunch = battle.Now();
    battle.StepFrames(12); // it strikes, and the pool has it idle again

    EnemyBullet& again = Launch({7, 0, 0}, 3);
    ASSERT_EQ(&again, &first);
    const double secondLaunch = battle.Now();
    battle.StepSeconds(firstLaunch + 2.1 - battle.Now());
    EXPECT_TRUE(Flying(again)) << "the first life's timer took it back";
    battle.StepSeconds(secondLaunch + 1.9 - battle.Now());
    EXPECT_TRUE(Flying(again));
    battle.StepSeconds(0.2);
    EXPECT_FALSE(Flying(again));
    EXPECT_FLOAT_EQ(WallHP(), kMaxHP - 3) << "only the first flight reached the wall";
}

TEST(EnemyBullet, EveryBulletFliesUnderTheStageLayer) {
    BattleFixture battle;
    const engine::GameObject* layer = &td::BattleStage::Instance()->Layer.Get()->GetGameObject();
    EnemyBullet& first = Launch({-3.9f, 0, 0}, 1);
    EXPECT_EQ(first.GetGameObject().Parent(), layer);
    battle.StepFrames(12);
    EnemyBullet& again = Launch({7, 0, 0}, 1);
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(again.GetGameObject().Parent(), layer) << "handed out again";
}

// An archer at its line draws, looses an arrow from where it stands at the strike of its draw,
// and the wall takes the archer's damage when the arrow arrives.
TEST(EnemyBullet, AnArchersArrowTakesTheArchersDamageOffTheWall) {
    BattleFixture battle;
    const td::CFG_Enemy_Data& row = *battle.Registry().GetEnemyCFGByID(10);
    const td::Enemy& archer =
        battle.Spawn(Eu_EnemyType::arrow, {row.attackDistance + 0.2f, -0.4f, 0});
    const double spawnedAt = battle.Now();
    while (FlyingBullets(battle).empty() && battle.Now() - spawnedAt < 2) battle.StepFrames(1);

    const std::vector<EnemyBullet*> loosed = FlyingBullets(battle);
    ASSERT_EQ(loosed.size(), 1u);
    EXPECT_EQ(archer.Body().LastAnimationName(), "attack");
    EXPECT_EQ(loosed[0]->damage, row.damage);
    support::ExpectNear(loosed[0]->GetTransform().Position(), archer.GetTransform().Position(),
                        "the arrow leaves from the archer");
    EXPECT_FLOAT_EQ(WallHP(), kMaxHP);

    const EnemyBullet& arrow = *loosed[0];
    while (Flying(arrow) && battle.Now() - spawnedAt < 5) battle.StepFrames(1);
    EXPECT_FALSE(Flying(arrow));
    EXPECT_FLOAT_EQ(WallHP(), kMaxHP - static_cast<float>(row.damage));
}

// The next stage starts as soon as the result shows, well within an arrow's life: whatever was
// in the air when a stage ended must not strike the new stage's wall.
TEST(EnemyBullet, AnArrowInTheAirWhenTheStageEndsNeverReachesTheNextWall) {
    struct Case {
        const char* end;
        void (td::GameLoader::*endStage)();
    };
    const Case cases[] = {{"lost", &td::GameLoader::StageFail}, {"won", &td::GameLoader::StageWin}};
    for (const Case& c : cases) {
        BattleFixture battle;
        td::GameLoader& loader = *td::GameLoader::Instance();
        loader.StageStart();
        battle.Spawn(Eu_EnemyType::arrow, {2.0f, -0.4f, 0});
        const double spawnedAt = battle.Now();
        while (FlyingBullets(battle).empty() && battle.Now() - spawnedAt < 2) battle.StepFrames(1);
        ASSERT_EQ(FlyingBullets(battle).size(), 1u) << c.end;

        (loader.*c.endStage)();
        EXPECT_TRUE(FlyingBullets(battle).empty()) << c.end;
        battle.StepSeconds(0.4);
        loader.StageStart();
        battle.StepSeconds(2);
        EXPECT_FLOAT_EQ(WallHP(), kMaxHP) << c.end;
    }
}

} // namespace
