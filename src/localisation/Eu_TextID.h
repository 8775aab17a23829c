#pragma once

#include <optional>
#include <string_view>

namespace td {

// The texts the code asks the language table for by name; each member's name is the id of its
// row in the table.
enum class Eu_TextID {
    networkTips,
    level,
    atkUpgradeTips,
    noADSTips,
    free,
    failedShow,
    watchTooMuch,
    moreArrowTips,
    forever,
    attackSpeed,
    unlockMagicTips,
    rateFailed,
    autoShootTips,
    newSkill,
    range,
    duration,
    lightingNum,
    bulletNum,
    useTimes,
    permission,
    permissionAsk,
    supportSkillCoolDown,
    fastGem1,
    fastGem2,
    moreMoneyTips,
    firstRateReward,
    noMoreTips,
    noMoreTipsEx,
    crossbowDamage,
    magicDamage,
};

inline constexpr int kTextIDCount = 30;

// The member's name, which is its row id in the language table.
std::string_view TextIDName(Eu_TextID id);
std::optional<Eu_TextID> ParseTextID(std::string_view name);

} // namespace td
