#include "battle/Lightning.h"

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SkillManager.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "gamesupport/BattleFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using support::BattleFixture;
using td::Lightning;

class LightningTest : public testing::Test {
protected:
    // A standing enemy that outlives the bolts, so what a bolt dealt is its loss.
    td::Enemy& Target(engine::Vector3 at, int lane = 2) {
        td::Enemy& enemy = battle.Spawn(td::Eu_EnemyType::stone, at, lane);
        enemy.HP = enemy.Max_HP = 1000000;
        td::EnemyManager::Instance()->AllEnemy_Idle(true);
        return enemy;
    }
    static int Damage() {
        return td::SkillManager::Instance()->GetSkillInfo(td::Eu_SkillName::Lightning)->damage;
    }

    BattleFixture battle;
};

// Every pattern reaches from its start to the enemy, turned as the crossbow would turn and no
// further, its flash on the enemy.
TEST_F(LightningTest, ABoltReachesFromItsStartToTheEnemy) {
    struct Case {
        engine::Vector3 enemyAt;
        float angle;
        float length;
    };
    const engine::Vector3 start{-2, 0, 0};
    const Case cases[] = {
        {{1, 0, 0}, 0, 3},
        {{-1, 1, 0}, 45, std::sqrt(2.0f)},
        {{0, -2, 0}, -45, std::sqrt(8.0f)},
        {{-2, 3, 0}, 75, 3}, // straight up: held at the crossbow's limit
    };
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        const std::string what = "case " + std::to_string(i);
        const td::Enemy& enemy = Target(c.enemyAt, i);
        const int pattern = i % Lightning::kPatterns + 1;
        Lightning* bolt = Lightning::Strike(pattern, start, enemy, i == 0);
        ASSERT_NE(bolt, nullptr) << what;
        const engine::GameObject& object = bolt->GetGameObject();
        EXPECT_NEAR(bolt->GetTransform().EulerZ(), c.angle, 1e-3) << what;
        EXPECT_NEAR(object.Find("body")->GetComponent<engine::SpriteRenderer>()->size.x, c.length,
                    1e-4)
            << what;
        support::ExpectNear(object.Find("hitEff")->GetTransform().Position(), c.enemyAt, what);
        EXPECT_EQ(object.Find("center")->ActiveSelf(), i == 0) << what;
    }
}

TEST_F(LightningTest, ABoltStrikesItsTargetOnceAndGoesBackToThePool) {
    const td::Enemy& enemy = Target({2, 0, 0});
    Lightning* bolt = Lightning::Strike(1, {-4, 0, 0}, enemy, true);
    ASSERT_NE(bolt, nullptr);
    battle.StepSeconds(0.6);
    EXPECT_EQ(enemy.Max_HP - enemy.HP, Damage());
    EXPECT_FALSE(bolt->GetGameObject().ActiveInHierarchy()) << "back in the pool";
}

// A bolt whose target died before it struck strikes nobody, not even an enemy on the same spot.
TEST_F(LightningTest, ABoltWhoseTargetDiedStrikesNobody) {
    td::Enemy& target = battle.Spawn(td::Eu_EnemyType::slm, {2, 0, 0});
    const td::Enemy& neighbour = Target({2, 0, 0}, 2);
    Lightning* bolt = Lightning::Strike(2, {-4, 0, 0}, target, false);
    ASSERT_NE(bolt, nullptr);
    battle.Kill(target);
    battle.StepSeconds(0.6);
    EXPECT_EQ(neighbour.HP, neighbour.Max_HP);
}

} // namespace
