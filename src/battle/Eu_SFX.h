#pragma once

#include "core/Eu_SkillName.h"
#include "engine/EnumNames.h"

#include <optional>
#include <string_view>

namespace td {

// The game's sounds. A sound's clips in the "SFX" folder are named after its member, or after
// its member, "-" and anything (ArrowHit-2 is another ArrowHit); `Default` stands for a button
// that was given no sound. A new sound goes at the end, so that no member's number ever moves.
enum class Eu_SFX {
    Default,
    ArrowShoot,
    ArrowHit,
    Btn_StartGame,
    Btn_Positive,
    Btn_Negative,
    UseSkill,
    EnemyDead,
    // A skill starting, by its name.
    Skill_Fire,
    Skill_Laser,
    Skill_Lightning,
    Skill_Tracer,
    Skill_FingerSlash,
    Skill_RockSpear,
    Skill_EnergyWave,
    Skill_BladeStome,
    Skill_SlowDown,
    Skill_ArcaneWall,
    // A skill's damage landing on an enemy; the slow-down field harms no one.
    SkillHit_Fire,
    SkillHit_Laser,
    SkillHit_Lightning,
    SkillHit_Tracer,
    SkillHit_FingerSlash,
    SkillHit_RockSpear,
    SkillHit_EnergyWave,
    SkillHit_BladeStome,
    SkillHit_ArcaneWall,
};

inline constexpr int kSFXCount = 27;

std::string_view SFXName(Eu_SFX sound);
// Every member by name, for a setting that names a sound in a template.
const engine::EnumNames<Eu_SFX, kSFXCount>& SFXNames();
// Only a member's exact name.
std::optional<Eu_SFX> ParseSFX(std::string_view name);
// The sound of `skill` setting off; none for what is no skill of the gem.
std::optional<Eu_SFX> SkillCastSFX(Eu_SkillName skill);
// The sound of `skill`'s damage landing; none for what is no skill of the gem (the arrow, a
// bomber's blast), which sound as a plain hit, nor for a skill that harms no one.
std::optional<Eu_SFX> SkillHitSFX(Eu_SkillName skill);

} // namespace td
