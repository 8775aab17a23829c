/*
 * Ties the sounds to their names and the skills to their sounds. Names go both ways through one
 * table, cast sounds are worked out by arithmetic on the enum numbers, and hit sounds are listed
 * case by case.
 */
#include "battle/Eu_SFX.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

// The names stand in the enum's order, so a new member needs its name at the same place.
constexpr engine::EnumNames<Eu_SFX, kSFXCount> kSFXNames({
    "Default",
    "ArrowShoot",
    "ArrowHit",
    "Btn_StartGame",
    "Btn_Positive",
    "Btn_Negative",
    "UseSkill",
    "EnemyDead",
    "Skill_Fire",
    "Skill_Laser",
    "Skill_Lightning",
    "Skill_Tracer",
    "Skill_FingerSlash",
    "Skill_RockSpear",
    "Skill_EnergyWave",
    "Skill_BladeStome",
    "Skill_SlowDown",
    "Skill_ArcaneWall",
    "SkillHit_Fire",
    "SkillHit_Laser",
    "SkillHit_Lightning",
    "SkillHit_Tracer",
    "SkillHit_FingerSlash",
    "SkillHit_RockSpear",
    "SkillHit_EnergyWave",
    "SkillHit_BladeStome",
    "SkillHit_ArcaneWall",
});

} // namespace

const engine::EnumNames<Eu_SFX, kSFXCount>& SFXNames() {
    return kSFXNames;
}

std::string_view SFXName(Eu_SFX sound) {
    return kSFXNames.NameOf(sound);
}

std::optional<Eu_SFX> ParseSFX(std::string_view name) {
    return kSFXNames.Parse(name);
}

// The casts follow the skills' own order in the sound list.
std::optional<Eu_SFX> SkillCastSFX(Eu_SkillName skill) {
    const int number = static_cast<int>(skill);
    constexpr int kFirst = static_cast<int>(Eu_SkillName::Fire);
    constexpr int kLast = static_cast<int>(Eu_SkillName::ArcaneWall);
    if (number < kFirst || number > kLast) return std::nullopt;
    // Works only while both enums list these skills in the same order. Skill_Fire is 8, so the
    // skill two places after Fire gets 10, Skill_Lightning.
    return static_cast<Eu_SFX>(static_cast<int>(Eu_SFX::Skill_Fire) + number - kFirst);
}

std::optional<Eu_SFX> SkillHitSFX(Eu_SkillName skill) {
    using enum Eu_SkillName;
    // An offset would not do here, since the hit sounds skip the slow-down: ArcaneWall is nine
    // places after Fire among the casts but eight among the hits.
    switch (skill) {
    case Fire:
        return Eu_SFX::SkillHit_Fire;
    case Laser:
        return Eu_SFX::SkillHit_Laser;
    case Lightning:
        return Eu_SFX::SkillHit_Lightning;
    case Tracer:
        return Eu_SFX::SkillHit_Tracer;
    case FingerSlash:
        return Eu_SFX::SkillHit_FingerSlash;
    case RockSpear:
        return Eu_SFX::SkillHit_RockSpear;
    case EnergyWave:
        return Eu_SFX::SkillHit_EnergyWave;
    case BladeStome:
        return Eu_SFX::SkillHit_BladeStome;
    case ArcaneWall:
        return Eu_SFX::SkillHit_ArcaneWall;
    default:
        return std::nullopt;
    }
}

} // namespace td
