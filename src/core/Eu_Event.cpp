#include "core/Eu_Event.h"

#include <array>

namespace td {

std::string_view EventName(Eu_Event event) {
    static constexpr std::array<std::string_view, 14> names = {
        "OnUsingSkillChange",   "OnGemStateChange",
        "OnWallHPChange",       "OnSupportSkillCoolDownChange",
        "OnStageProcessChange", "OnLanguageChange",
        "OnMoneyChange",        "OnAtkLvChange",
        "OnSkillLvChange",      "OnUseSkill",
        "OnEnemyGetDamage",     "OnUnlockMagicGemChange",
        "OnUABridgeEvent",      "OnIsSFXEnableChange",
    };
    const auto index = static_cast<std::size_t>(event);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

} // namespace td
