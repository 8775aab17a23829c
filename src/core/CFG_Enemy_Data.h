#pragma once

#include <string>

namespace td {

// One row of the enemy table: what a kind of enemy is like before difficulty scales it.
struct CFG_Enemy_Data {
    // The kind's Eu_EnemyType number.
    int id = 0;
    // Hit points the wall loses per strike, bullet or explosion.
    int damage = 0;
    // World units per second, before the difficulty's speed factor.
    float moveSpeed = 0;
    int hp = 0;
    // The body's radius for hits over an area.
    float hitDistance = 0;
    // The x of the line where the kind stops and attacks.
    float attackDistance = 0;
    // Pips from 0 to 4 in the enemy book.
    int ui_hp = 0;
    int ui_moveSpeed = 0;
    int ui_atk = 0;
    // The text id of the kind's description in the enemy book.
    std::string ui_des;
};

} // namespace td
