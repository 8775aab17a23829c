#pragma once

#include "core/CFG_MagicGemLv.h"
#include "core/Eu_EnemyType.h"
#include "core/UpgradePrices.h"

#include <optional>
#include <vector>

namespace td {

// What the save must know of the game's progression to apply it: where the adaptive difficulty
// starts and how it steps after an easy win, what upgrades cost and how prices rise, and what
// the stage to be played next teaches and unlocks. The balance is what knows all this; it is
// made before the save and hands it these rules, so the save never reaches up into it.
class ProgressRules {
public:
    // Every upgrade bought makes the next one this much dearer.
    static constexpr int IncreaseUpgrade = 500;
    // Kinds of enemy a normal stage sends.
    static constexpr int MaxSpawnNumber = 3;

    // Adaptive difficulty: where each value starts, its step after an easy win and its bound.
    // The stage's hit points, the enemies' speed factor in thousandths, and the wait after a
    // squad in microseconds per hit point of the squad.
    static constexpr int HpDiff_Default = 17550;
    static constexpr int HpDiff_Max = 80000;
    static constexpr int SpeedDiff_Default = 990;
    static constexpr int SpeedDiff_Change = 18;
    static constexpr int SpeedDiff_Max = 1600;
    static constexpr int RoundDiff_Default = 880;
    static constexpr int RoundDiff_Change = -10;
    static constexpr int RoundDiff_Min = 400;

    // The step of the stage's hit points after an easy win, by test group.
    const int HpDiff_Change;

    virtual bool IsTeachLevel() const = 0;
    virtual std::vector<Eu_EnemyType> GetUnlockedEnemyArray() const = 0;
    // The enemy kind that the stage to be played next unlocks, or -1.
    virtual int GetNewEnemyID() const = 0;
    virtual int AutoShoot_ForverUnlockTimes() const = 0;
    virtual std::optional<CFG_MagicGemLv> GetCurMagicGemLvCFG() const = 0;
    // The skill level at which the first gem-level step is taken.
    virtual int GetDefaultMagicGemLv() const = 0;
    virtual int GetAtkUpgradeCost() const = 0;
    virtual int GetMagicUpgradeCost() const = 0;
    UpgradePrices GetUpgradePrices() const { return {GetAtkUpgradeCost(), GetMagicUpgradeCost()}; }

protected:
    explicit ProgressRules(int hpDiffChange)
        : HpDiff_Change(hpDiffChange) {}
    ~ProgressRules() = default;
};

} // namespace td
