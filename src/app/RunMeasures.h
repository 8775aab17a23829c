#pragma once

#include "core/Eu_EnemyType.h"
#include "core/Eu_SkillName.h"
#include "core/Eu_StageResult.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

namespace td {

// What one run of stages showed about the game's balance: per stage the numbers a designer tunes
// against, and where the player stood at the end. Coins count from a stage's start to the next
// one's, so a stage's spending is the upgrades bought on the menu after it.
struct RunMeasures {
    struct Stage {
        int level = 0;
        Eu_StageResult result = Eu_StageResult::Lose;
        double seconds = 0;
        float wall = 0;
        int spawned = 0;
        // By kind number less one, as the two tallies below.
        std::array<int, kEnemyTypeCount> spawnedByKind{};
        std::array<float, kEnemyTypeCount> wallLostTo{};
        int moneyAtStart = 0;
        int earned = 0;
        int spent = 0;
        int atkLv = 0;
        int skillLv = 0;
        int expectHp = 0;
        int moveSpeed = 0;
        int roundInterval = 0;
        // By skill number.
        std::array<int, kSkillNameCount> skillUses{};

        int SkillUses() const { return std::accumulate(skillUses.begin(), skillUses.end(), 0); }
    };

    std::uint64_t seed = 0;
    std::vector<Stage> stages;
    int level = 0;
    int money = 0;
    int atkLv = 0;
    int skillLv = 0;
};

} // namespace td
