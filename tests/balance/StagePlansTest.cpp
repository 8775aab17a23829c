#include "balance/ConfigManager.h"
#include "battle/EnemyManager.h"
#include "persistence/SaveData.h"
#include "gamesupport/BalanceFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using support::BalanceFixture;
using td::Eu_FX;
using td::SpawnInfo;

// What every plan must be for the spawner to play it: rounds of singles each closed by a squad
// that fits the lanes, known kinds walking forward, waits that are never negative.
std::string FaultOf(const std::vector<SpawnInfo>& plan, int rounds,
                    const td::ConfigManager& config) {
    int squads = 0;
    if (plan.empty() || !plan.back().IsSquad()) return "does not end with a squad";
    for (const SpawnInfo& entry : plan) {
        if (!(entry.CoolDownTime >= 0)) return "has a negative wait";
        if (!(entry.MoveSpeed > 0)) return "has an enemy that does not walk";
        for (const int kind : entry.EnemyIDList) {
            if (!td::EnemyManager::Instance()->GetEnemyCFGByID(kind)) return "has an unknown kind";
        }
        if (!entry.IsSquad()) {
            if (entry.EnemyIDList.size() != 1 || entry.Layer < 0 || entry.Layer > 4)
                return "has a bad single";
            continue;
        }
        ++squads;
        const td::EnemySquadCFG* squad = config.enemySquadManager.GetSquadCFGByID(entry.SquadID);
        if (!squad || entry.Layer < 0 || entry.Layer + squad->Height > 5)
            return "has a squad off the lanes";
    }
    if (squads != rounds) return "has " + std::to_string(squads) + " squads";
    return "";
}

// Every stage a player can reach, at every attack level: a plan comes quickly and is whole, and
// no round ever needs the stream's safety limit, whatever the crossbow's strength.
TEST(StagePlans, EveryStageAtEveryAttackLevelGetsAWholePlan) {
    BalanceFixture fixture;
    td::ConfigManager& config = fixture.Config();
    for (int level = 2; level <= 500; ++level) {
        fixture.Save().PutLevel(level);
        if (config.IsTeachLevel()) continue;
        for (int atkLv = 1; atkLv <= 40; ++atkLv) {
            fixture.Set({{Eu_FX::AtkLv, atkLv}});
            const std::vector<SpawnInfo>& plan = fixture.StartStage();
            const std::string fault = FaultOf(plan, config.GetMaxRound(), config);
            ASSERT_EQ(fault, "") << "level " << level << ", attack level " << atkLv;
        }
    }
    EXPECT_TRUE(fixture.Saved().GetLog().Faults().empty()) << fixture.Saved().GetLog().Faults()[0];
}

} // namespace
