#pragma once

#include "balance/CFG_MagicGemLv.h"
#include "engine/Singleton.h"

#include <vector>

namespace td {

// Every number that shapes the game's progression and is not a designer's table: fixed here by
// the game's design, filled in when the manager is made at boot, before the save store, whose
// first values come from it.
class ConfigManager final : public engine::Singleton<ConfigManager> {
public:
    // Where adaptive difficulty starts: the hit points a stage shares out, the enemies' speed
    // factor in thousandths and the wait after a squad in microseconds per hit point.
    static constexpr int HpDiff_Default = 17550;
    static constexpr int SpeedDiff_Default = 990;
    static constexpr int RoundDiff_Default = 880;

    ConfigManager();

    // The gem-level schedule, in the order its steps are taken.
    const std::vector<CFG_MagicGemLv> CFG_MagicGemLvList;

    // The skill level at which the first gem-level step is taken: half the stages before that
    // step is expected, rounded up.
    int GetDefaultMagicGemLv() const;
};

} // namespace td
