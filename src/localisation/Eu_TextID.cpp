/*
 * Turns text ids into their names and back through one constant table.
 */
#include "localisation/Eu_TextID.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

// The names must stand in the enum's order, as they are matched by position: level has the value 1
// and is the second string. A new member needs its string at the same place and kTextIDCount
// raised by one.
constexpr engine::EnumNames<Eu_TextID, kTextIDCount> kTextIDNames({
    "networkTips",
    "level",
    "atkUpgradeTips",
    "noADSTips",
    "free",
    "failedShow",
    "watchTooMuch",
    "moreArrowTips",
    "forever",
    "attackSpeed",
    "unlockMagicTips",
    "rateFailed",
    "autoShootTips",
    "newSkill",
    "range",
    "duration",
    "lightingNum",
    "bulletNum",
    "useTimes",
    "permission",
    "permissionAsk",
    "supportSkillCoolDown",
    "fastGem1",
    "fastGem2",
    "moreMoneyTips",
    "firstRateReward",
    "noMoreTips",
    "noMoreTipsEx",
    "crossbowDamage",
    "magicDamage",
});

} // namespace

std::string_view TextIDName(Eu_TextID id) {
    return kTextIDNames.NameOf(id);
}

std::optional<Eu_TextID> ParseTextID(std::string_view name) {
    return kTextIDNames.Parse(name);
}

} // namespace td
