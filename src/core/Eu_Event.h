#pragma once

#include <string_view>

namespace td {

// The events of the bus, in the order the game declares them. Each one is only ever fired on
// the bus of its payload type: none, bool, float, text, text list or Eu_SkillName.
enum class Eu_Event {
    OnUsingSkillChange,           // bool
    OnGemStateChange,             // text
    OnWallHPChange,               // float
    OnSupportSkillCoolDownChange, // float
    OnStageProcessChange,         // float
    OnLanguageChange,             // none
    OnMoneyChange,                // none
    OnAtkLvChange,                // none
    OnSkillLvChange,              // none
    OnUseSkill,                   // Eu_SkillName
    OnEnemyGetDamage,             // none
    OnUnlockMagicGemChange,       // none
    OnUABridgeEvent,              // text list
    OnIsSFXEnableChange,          // none
};

// The member's name, as marks and logs write it.
std::string_view EventName(Eu_Event event);

} // namespace td
