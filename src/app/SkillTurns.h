#pragma once

#include "app/SkillButtons.h"
#include "core/Eu_SkillName.h"

#include <cstddef>
#include <optional>

namespace td {

// The order a bot plays the lit skills in: they take turns, so a stage sees the aimed skills as
// well as the immediate ones.
class SkillTurns final {
public:
    // The first lit button after the last taken one's, in the order of turns.
    std::optional<Eu_SkillName> NextLit(SkillButtons& buttons) const;
    void Took(Eu_SkillName skill);

private:
    // The turn of the last cast; the first cast looks from the first turn on.
    std::size_t lastTurn = std::size_t(0) - 1;
};

} // namespace td
