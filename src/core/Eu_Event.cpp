/*
 * Gives each event its name for marks and logs. The enum has no count constant, so adding an event
 * means adding its name in the same position and raising the 14.
 */
#include "core/Eu_Event.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_Event, 14> kEventNames({
    "OnUsingSkillChange",
    "OnGemStateChange",
    "OnWallHPChange",
    "OnSupportSkillCoolDownChange",
    "OnStageProcessChange",
    "OnLanguageChange",
    "OnMoneyChange",
    "OnAtkLvChange",
    "OnSkillLvChange",
    "OnUseSkill",
    "OnEnemyGetDamage",
    "OnUnlockMagicGemChange",
    "OnUABridgeEvent",
    "OnIsSFXEnableChange",
});

} // namespace

std::string_view EventName(Eu_Event event) {
    return kEventNames.NameOf(event);
}

} // namespace td
