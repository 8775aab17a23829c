#include "battle/Eu_SFX.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_SFX, kSFXCount> kSFXNames({
    "Default",
    "ArrowShoot",
    "ArrowHit",
    "Btn_StartGame",
    "Btn_Positive",
    "Btn_Negative",
    "UseSkill",
    "EnemyDead",
});

} // namespace

std::string_view SFXName(Eu_SFX sound) {
    return kSFXNames.NameOf(sound);
}

std::optional<Eu_SFX> ParseSFX(std::string_view name) {
    return kSFXNames.Parse(name);
}

} // namespace td
