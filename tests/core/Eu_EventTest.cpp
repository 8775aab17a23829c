/*
 * Checks that td::EventName gives each listed member its own identifier as text and answers
 * "Unknown" for a number outside the enumeration.
 */
#include "core/Eu_Event.h"

#include <gtest/gtest.h>

namespace {

using td::Eu_Event;

// Marks and logs name the event by these texts; the analysis behind them matches them exactly.
TEST(Eu_Event, EachMemberIsNamedAsDeclared) {
    struct Case {
        Eu_Event member;
        const char* name;
    };
    const Case cases[] = {
        {Eu_Event::OnUsingSkillChange, "OnUsingSkillChange"},
        {Eu_Event::OnGemStateChange, "OnGemStateChange"},
        {Eu_Event::OnWallHPChange, "OnWallHPChange"},
        {Eu_Event::OnSupportSkillCoolDownChange, "OnSupportSkillCoolDownChange"},
        {Eu_Event::OnStageProcessChange, "OnStageProcessChange"},
        {Eu_Event::OnLanguageChange, "OnLanguageChange"},
        {Eu_Event::OnMoneyChange, "OnMoneyChange"},
        {Eu_Event::OnAtkLvChange, "OnAtkLvChange"},
        {Eu_Event::OnSkillLvChange, "OnSkillLvChange"},
        {Eu_Event::OnUseSkill, "OnUseSkill"},
        {Eu_Event::OnEnemyGetDamage, "OnEnemyGetDamage"},
        {Eu_Event::OnUnlockMagicGemChange, "OnUnlockMagicGemChange"},
        {Eu_Event::OnUABridgeEvent, "OnUABridgeEvent"},
        {Eu_Event::OnIsSFXEnableChange, "OnIsSFXEnableChange"},
    };
    // The table is written by hand, so a member added to Eu_Event goes unchecked here until it
    // gets a row.
    for (const Case& c : cases) EXPECT_EQ(td::EventName(c.member), c.name);
}

TEST(Eu_Event, AValueThatIsNoMemberIsUnknown) {
    // The table above has fourteen rows. A new member that takes the value 14 would break this
    // expectation, so the number has to move along with it.
    EXPECT_EQ(td::EventName(static_cast<Eu_Event>(14)), "Unknown");
    EXPECT_EQ(td::EventName(static_cast<Eu_Event>(-1)), "Unknown");
}

} // namespace
