#include "battle/Eu_SFX.h"

#include <gtest/gtest.h>

namespace {

using td::Eu_SFX;

// Clips are matched to sounds by these names, and buttons in templates name their sound by them.
TEST(Eu_SFX, EachMemberHasItsNumberAndIsFoundByItsExactName) {
    struct Case {
        Eu_SFX member;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {Eu_SFX::Default, 0, "Default"},           {Eu_SFX::ArrowShoot, 1, "ArrowShoot"},
        {Eu_SFX::ArrowHit, 2, "ArrowHit"},         {Eu_SFX::Btn_StartGame, 3, "Btn_StartGame"},
        {Eu_SFX::Btn_Positive, 4, "Btn_Positive"}, {Eu_SFX::Btn_Negative, 5, "Btn_Negative"},
        {Eu_SFX::UseSkill, 6, "UseSkill"},         {Eu_SFX::EnemyDead, 7, "EnemyDead"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.member), c.number) << c.name;
        EXPECT_EQ(td::SFXName(c.member), c.name);
        EXPECT_EQ(td::ParseSFX(c.name), c.member);
    }
    for (const char* notAMember : {"arrowhit", "ArrowHit-2", " ArrowHit", "", "7"}) {
        EXPECT_EQ(td::ParseSFX(notAMember), std::nullopt) << '"' << notAMember << '"';
    }
}

} // namespace
