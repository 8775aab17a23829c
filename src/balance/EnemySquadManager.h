#pragma once

#include "balance/EnemySquadCFG.h"

#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace td {

struct CFG_Enemy;

// The fixed table of formations and the choice of one for a round: among those that fit the
// round's hit points, one of the strongest.
class EnemySquadManager final {
public:
    // The formation every failed choice falls back to.
    static constexpr std::string_view kFallbackSquadID = "3_0";

    explicit EnemySquadManager(engine::Random& random);
    EnemySquadManager(const EnemySquadManager&) = delete;
    EnemySquadManager& operator=(const EnemySquadManager&) = delete;

    // Every formation, in the table's order; then the single-kind ones and the two-kind ones,
    // each in the same order.
    std::vector<EnemySquadCFG> EnemySquadCFGList;
    std::vector<const EnemySquadCFG*> singleList;
    std::vector<const EnemySquadCFG*> mulList;

    // A formation for one kind (single-kind formations) or two (two-kind formations) within
    // `HPLimit`: drawn evenly among those of the highest and second-highest hit points that
    // fit, or the fallback when none fits. The kinds' hit points come from `table`.
    const EnemySquadCFG& GetRandomSquad(int HPLimit, const std::vector<int>& enemyIDList,
                                        const CFG_Enemy& table) const;

    // The first formation of that id; nothing when none has it.
    const EnemySquadCFG* GetSquadCFGByID(std::string_view id) const;
    const EnemySquadCFG* GetEnemySquadCFGByID(std::string_view id) const {
        return GetSquadCFGByID(id);
    }

private:
    engine::Random& random;
};

} // namespace td
