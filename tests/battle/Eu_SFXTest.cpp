/*
 * Holds the sound enum to fixed numbers and exact names from one table, where each row ties a
 * member to both. The rows are checked in both directions, member to name and name to member, then
 * the table's size is compared with the declared count. A last list of strings close to real names
 * must parse to nothing.
 */
#include "battle/Eu_SFX.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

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
        {Eu_SFX::Default, 0, "Default"},
        {Eu_SFX::ArrowShoot, 1, "ArrowShoot"},
        {Eu_SFX::ArrowHit, 2, "ArrowHit"},
        {Eu_SFX::Btn_StartGame, 3, "Btn_StartGame"},
        {Eu_SFX::Btn_Positive, 4, "Btn_Positive"},
        {Eu_SFX::Btn_Negative, 5, "Btn_Negative"},
        {Eu_SFX::UseSkill, 6, "UseSkill"},
        {Eu_SFX::EnemyDead, 7, "EnemyDead"},
        {Eu_SFX::Skill_Fire, 8, "Skill_Fire"},
        {Eu_SFX::Skill_Laser, 9, "Skill_Laser"},
        {Eu_SFX::Skill_Lightning, 10, "Skill_Lightning"},
        {Eu_SFX::Skill_Tracer, 11, "Skill_Tracer"},
        {Eu_SFX::Skill_FingerSlash, 12, "Skill_FingerSlash"},
        {Eu_SFX::Skill_RockSpear, 13, "Skill_RockSpear"},
        {Eu_SFX::Skill_EnergyWave, 14, "Skill_EnergyWave"},
        {Eu_SFX::Skill_BladeStome, 15, "Skill_BladeStome"},
        {Eu_SFX::Skill_SlowDown, 16, "Skill_SlowDown"},
        {Eu_SFX::Skill_ArcaneWall, 17, "Skill_ArcaneWall"},
        {Eu_SFX::SkillHit_Fire, 18, "SkillHit_Fire"},
        {Eu_SFX::SkillHit_Laser, 19, "SkillHit_Laser"},
        {Eu_SFX::SkillHit_Lightning, 20, "SkillHit_Lightning"},
        {Eu_SFX::SkillHit_Tracer, 21, "SkillHit_Tracer"},
        {Eu_SFX::SkillHit_FingerSlash, 22, "SkillHit_FingerSlash"},
        {Eu_SFX::SkillHit_RockSpear, 23, "SkillHit_RockSpear"},
        {Eu_SFX::SkillHit_EnergyWave, 24, "SkillHit_EnergyWave"},
        {Eu_SFX::SkillHit_BladeStome, 25, "SkillHit_BladeStome"},
        {Eu_SFX::SkillHit_ArcaneWall, 26, "SkillHit_ArcaneWall"},
    };
    for (const Case& c : cases) {
        // The number is checked apart from the names: a member put in the middle would shift the
        // later ones while both name lookups could still agree.
        EXPECT_EQ(static_cast<int>(c.member), c.number) << c.name;
        EXPECT_EQ(td::SFXName(c.member), c.name);
        EXPECT_EQ(td::ParseSFX(c.name), c.member);
    }
    // The rows run from 0 to 26, so the count must be 27. Raising kSFXCount without adding a row
    // here fails this line.
    EXPECT_EQ(std::size(cases), static_cast<std::size_t>(td::kSFXCount)) << "every member";
    // Near misses: wrong case, a suffix, a leading space, nothing at all, the number of EnemyDead
    // as text, a bare prefix, and a hit sound for SlowDown, which has a skill sound only.
    for (const char* notAMember :
         {"arrowhit", "ArrowHit-2", " ArrowHit", "", "7", "Skill_", "SkillHit_SlowDown"}) {
        EXPECT_EQ(td::ParseSFX(notAMember), std::nullopt) << '"' << notAMember << '"';
    }
}

} // namespace
