#pragma once

#include "app/AimBot.h"
#include "app/SkillButtons.h"
#include "app/SkillCaster.h"
#include "app/SkillTurns.h"

#include <optional>

namespace engine {
class Engine;
}

namespace td {

// A player who aims as the aiming bot does and spends every gem as soon as it is full: an
// immediate skill is tapped on its button, an aimed one dragged from its button onto the
// thickest crowd, and the support skills go whenever their cool-down is over. The skills take
// turns, so a stage sees each of them. It acts only on what the screen shows and only through
// the finger: the buttons it looks at and presses, the enemies it drags onto.
class SkillBot final {
public:
    explicit SkillBot(engine::Engine& engine);

    void BeforeFrame();

private:
    engine::Engine& engine;
    AimBot eyes;
    SkillButtons buttons;
    std::optional<SkillCaster> cast;
    SkillTurns turns;
};

} // namespace td
