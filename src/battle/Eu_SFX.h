#pragma once

#include <optional>
#include <string_view>

namespace td {

// The game's sounds. A sound's clips in the "SFX" folder are named after its member, or after
// its member, "-" and anything (ArrowHit-2 is another ArrowHit); `Default` stands for a button
// that was given no sound.
enum class Eu_SFX {
    Default,
    ArrowShoot,
    ArrowHit,
    Btn_StartGame,
    Btn_Positive,
    Btn_Negative,
    UseSkill,
    EnemyDead,
};

inline constexpr int kSFXCount = 8;

std::string_view SFXName(Eu_SFX sound);
// Only a member's exact name.
std::optional<Eu_SFX> ParseSFX(std::string_view name);

} // namespace td
