#pragma once

#include "core/Eu_SkillName.h"

#include <string>

namespace engine {
class Image;
}

namespace td {

// The round icon of a skill, the sprite "skill{0}" with the skill's number. Every place that
// shows a skill names its icon here, so a renamed icon set is changed in one line.
class SkillIcon final {
public:
    static std::string SpriteName(Eu_SkillName skill);

    // Draws the icon at the pixel size it was made for, in the middle of the image's parent (a
    // slot or a card drawn for that size). A missing sprite is logged; its stand-in shows.
    static void Show(engine::Image& image, Eu_SkillName skill);
};

} // namespace td
