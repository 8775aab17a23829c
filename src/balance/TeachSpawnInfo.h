#pragma once

namespace td {

// One enemy of a lesson's fixed set.
struct TeachSpawnInfo {
    // The kind (Eu_EnemyType).
    int monsterID = 0;
    // The lane, 0 (top) to 4.
    int layer = 0;
    // Where it comes onto the field; 0 is the lane's own spawn point.
    float x = 0;
    // +1 stands it a little above the lane's line and behind the rest, -1 a little below and in
    // front, 0 on the line.
    float y = 0;
};

} // namespace td
