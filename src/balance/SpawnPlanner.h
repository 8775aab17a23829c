#pragma once

#include "balance/SpawnInfo.h"

#include <vector>

namespace engine {
class Random;
}

namespace td {

class ConfigManager;
struct CFG_Enemy;
class EnemySquadCFG;
class SaveData;

// Builds one normal stage's spawn plan. Every round is a quick stream of single enemies, in
// lanes that do not repeat within five, followed by one squad sized to the round's share of
// the stage's hit points. The stream lasts until the singles carry more hit points than the
// crossbow can shoot down while they appear, by as much as it could shoot while the squad walks
// its own depth; the wait after the squad grows with the squad's hit points.
class SpawnPlanner final {
public:
    // A round whose stream reaches this many singles ends there, so that a table whose enemies
    // fall to one shot still gives a plan. No table of this game comes near it.
    static constexpr int kMaxSinglesPerRound = 1000;

    SpawnPlanner(ConfigManager& config, const CFG_Enemy& enemies, SaveData& save,
                 engine::Random& random);

    std::vector<SpawnInfo> Build();

private:
    struct Squad {
        std::vector<int> kinds;
        // The walking speed the round is planned for.
        float speed = 0;
        const EnemySquadCFG* formation = nullptr;
    };

    void PlanRound(int round, int rounds);
    Squad ChooseSquad(int round, int rounds, int budget);
    Squad FixedSquad(int kind, int speedKind, const char* id) const;
    Squad DrawnSquad(int budget);
    long long LeadOf(const Squad& squad, int round) const;
    void AddSingles(int round, float interval, long long lead);
    SpawnInfo SquadEntry(const Squad& squad);
    int HitPointsOf(int kind) const;

    ConfigManager& config;
    const CFG_Enemy& enemies;
    SaveData& save;
    engine::Random& random;
    int level = 0;
    // The damage of one shot of the crossbow.
    int shotDamage = 0;
    std::vector<SpawnInfo> plan;
};

} // namespace td
