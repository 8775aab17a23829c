/*
 * Turns the saved stage number, the saved hit-point budget and the crossbow's shot damage into a
 * list of spawn entries, round by round. Each round picks its squad first, because the squad's
 * depth and pace decide how many hit points the singles before it must bring. The squad's own
 * entry still goes in last. The stage number, shot damage and growing plan are members that Build
 * sets anew, so the other methods depend on being called from it.
 */
#include "balance/SpawnPlanner.h"

#include "balance/ConfigManager.h"
#include "core/CFG_Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace td {

namespace {

// Indexed by round, so a plan can have at most three rounds without another entry here.
constexpr std::array<float, 3> kSingleIntervals = {
    ConfigManager::Round0SpawnInterval,
    ConfigManager::Round1SpawnInterval,
    ConfigManager::Round2SpawnInterval,
};

constexpr int kStone = static_cast<int>(Eu_EnemyType::stone);
constexpr int kWolf = static_cast<int>(Eu_EnemyType::wolf);
constexpr int kTree = static_cast<int>(Eu_EnemyType::tree);
constexpr int kLanes = 5;

// Crossbow shots that fit into `seconds`.
long long ShotsIn(float seconds) {
    // Rounds down, so a shot still being loaded does not count: at an interval of 0.5, 1.9 seconds
    // hold 3 shots.
    return static_cast<long long>(seconds / ConfigManager::bowAttackInterval);
}

} // namespace

SpawnPlanner::SpawnPlanner(ConfigManager& balance, const CFG_Enemy& enemyTable, SaveData& saved,
                           engine::Random& draws)
    : config(balance)
    , enemies(enemyTable)
    , save(saved)
    , random(draws) {}

std::vector<SpawnInfo> SpawnPlanner::Build() {
    plan.clear();
    level = save.GetInt(Eu_FX::Level);
    shotDamage = config.GetOneShootDamage();
    const int rounds = config.GetMaxRound();
    for (int round = 0; round < rounds; ++round) PlanRound(round, rounds);
    return plan;
}

void SpawnPlanner::PlanRound(int round, int rounds) {
    // The fraction is cut off: a share of 0.25 of 1001 hit points gives a budget of 250.
    const float share = ConfigManager::roundHPRate[static_cast<std::size_t>(round)];
    const int budget =
        static_cast<int>(share * static_cast<float>(save.GetInt(Eu_FX::LevelExpectHP)));
    const Squad squad = ChooseSquad(round, rounds, budget);
    // Built before the singles, so the squad's lane is drawn ahead of theirs, but queued only
    // after them.
    SpawnInfo squadEntry = SquadEntry(squad);
    AddSingles(round, kSingleIntervals[static_cast<std::size_t>(round)], LeadOf(squad, round));
    plan.push_back(std::move(squadEntry));
}

SpawnPlanner::Squad SpawnPlanner::ChooseSquad(int round, int rounds, int budget) {
    // The first two stages after the crossbow's lesson are the same for everyone.
    if (level == 2) return FixedSquad(kWolf, kWolf, "3_1");
    // The trees of this stage are planned at the wolf's pace, which is why kind and speed are
    // passed separately.
    if (level == 3) return FixedSquad(kTree, kWolf, "3_0");
    const int newKind = config.GetNewEnemyID();
    // A kind new to this stage is held back for the last round's squad; -1 means there is none.
    if (round == rounds - 1 && newKind != -1) {
        const std::vector<int> kinds{newKind};
        return {kinds, config.GetEnemyMoveSpeed(enemies, newKind),
                &config.enemySquadManager.GetRandomSquad(budget, kinds, enemies)};
    }
    return DrawnSquad(budget);
}

SpawnPlanner::Squad SpawnPlanner::FixedSquad(int kind, int speedKind, const char* id) const {
    // SquadEntry and LeadOf use the formation without a null test, so the id must be one the squad
    // table holds.
    const EnemySquadCFG* formation = config.enemySquadManager.GetSquadCFGByID(id);
    return {{kind}, config.GetEnemyMoveSpeed(enemies, speedKind), formation};
}

SpawnPlanner::Squad SpawnPlanner::DrawnSquad(int budget) {
    const int first = config.GetNotRepetRandomEnemyID();
    Squad squad{{first}, config.GetEnemyMoveSpeed(enemies, first), nullptr};
    // Two kinds march together only at the same pace, and then two times in three.
    const int second = config.GetNotRepetRandomEnemyID();
    if (config.GetEnemyMoveSpeed(enemies, second) == squad.speed && random.Range(0, 3) <= 1) {
        squad.kinds.push_back(second);
    }
    // Drawn last, because the formation has to suit the final list of kinds.
    squad.formation = &config.enemySquadManager.GetRandomSquad(budget, squad.kinds, enemies);
    return squad;
}

SpawnInfo SpawnPlanner::SquadEntry(const Squad& squad) {
    // The saved value is in millionths of a second per hit point: 2000 and a squad of 1500 hit
    // points give a wait of 3 seconds.
    const float waitPerHitPoint =
        static_cast<float>(save.GetInt(Eu_FX::Diff_RoundInterval)) / 1000000.0f;
    const float wait =
        waitPerHitPoint * static_cast<float>(squad.formation->GetHP(squad.kinds, enemies));
    // Every row of the squad must land in one of the five lanes.
    const int lane = random.Range(0, kLanes - squad.formation->Height + 1);
    return SpawnInfo(wait, squad.kinds, lane, squad.speed, squad.formation->ID);
}

long long SpawnPlanner::LeadOf(const Squad& squad, int round) const {
    // Stones shrug off knock-back, so a squad of them stays in reach longer.
    const bool stones = std::ranges::find(squad.kinds, kStone) != squad.kinds.end();
    // With weight 2, round 1, no stones and speed 0.5, the depth is 3 and takes 6 seconds. If a
    // shot took 0.5 seconds, that would be 12 shots, counted as 13, so 10 damage a shot gives a
    // lead of 130.
    const double depth = (stones ? 1.5 : 1.0) * squad.formation->Weight + round;
    // A squad that does not walk would be shot at forever: the stream then runs to its limit.
    if (!(squad.speed > 0)) return std::numeric_limits<long long>::max();
    // The cap keeps the cast to long long in range however small the speed is.
    const double shots = std::min(depth / squad.speed / ConfigManager::bowAttackInterval, 1e12);
    return static_cast<long long>(shotDamage) * (static_cast<long long>(shots) + 1);
}

void SpawnPlanner::AddSingles(int round, float interval, long long lead) {
    long long hitPoints = 0;
    float time = 0;
    for (int singles = 0; singles < kMaxSinglesPerRound; ++singles) {
        const int kind = config.GetNotRepetRandomEnemyID();
        plan.emplace_back(interval, std::vector<int>{kind}, config.GetNotRepetRandomLayer(),
                          config.GetEnemyMoveSpeed(enemies, kind), "");
        hitPoints += HitPointsOf(kind);
        time += interval;
        // Tested after the push, so a round has at least one single. Say a lead of 130, singles of
        // 50 hit points a second apart, and two shots of 10 a second: four singles leave 200 - 80
        // = 120, the fifth leaves 150 and ends the stream.
        if (hitPoints - shotDamage * ShotsIn(time) >= lead) return;
    }
    // Reached only at the limit; the singles already queued stay, and the squad still follows
    // them.
    engine::Log::Error(fmt::format(
        "SpawnPlanner: round {0} of stage {1} stopped after {2} single enemies, whose hit points "
        "never outgrew the crossbow's {3} a shot",
        round, level, kMaxSinglesPerRound, shotDamage));
}

int SpawnPlanner::HitPointsOf(int kind) const {
    const CFG_Enemy_Data* row = enemies.RowOf(kind);
    // A kind without a row adds time but no hit points, so it lengthens the stream.
    return row ? row->hp : 0;
}

} // namespace td
