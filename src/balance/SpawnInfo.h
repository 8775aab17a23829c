#pragma once

#include <string>
#include <utility>
#include <vector>

namespace td {

// One entry of a stage's spawn plan: a single enemy in a lane, or a squad whose first row is in
// that lane, and how long the spawner waits after it before the next entry.
struct SpawnInfo {
    SpawnInfo(float coolDownTime, std::vector<int> enemyIDList, int layer, float moveSpeed,
              std::string squadID)
        : CoolDownTime(coolDownTime)
        , SquadID(std::move(squadID))
        , EnemyIDList(std::move(enemyIDList))
        , Layer(layer)
        , MoveSpeed(moveSpeed) {}

    float CoolDownTime = 0;
    // Empty for a single enemy.
    std::string SquadID;
    // A single enemy's kind; a squad's kind of its 1-cells, then of its 2-cells if it has any.
    std::vector<int> EnemyIDList;
    // The lane, 0 (top) to 4.
    int Layer = 0;
    // The walking speed the plan was made for.
    float MoveSpeed = 0;

    bool IsSquad() const { return !SquadID.empty(); }
};

} // namespace td
