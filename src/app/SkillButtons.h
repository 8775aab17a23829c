#pragma once

#include "core/Eu_SkillName.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "windows/UIItem_SkillBarItem.h"

#include <array>
#include <optional>

namespace td {

// What a player sees of the two skill bars: where each skill's button stands on the screen and
// whether it is lit. The buttons are looked up once, when the battle screen first shows, and
// read from then on as the screen shows them.
class SkillButtons final {
public:
    // Where to press `skill`'s button: nothing while the button is hidden or gray, or no battle
    // screen shows.
    std::optional<engine::Vector3> ReadyButton(Eu_SkillName skill);
    // Where `skill`'s button stands, lit or not; nothing while it is hidden.
    std::optional<engine::Vector3> ShownButton(Eu_SkillName skill);

private:
    const UIItem_SkillBarItem* Item(Eu_SkillName skill);
    void FindButtons();

    std::array<engine::Handle<UIItem_SkillBarItem>, kSkillNameCount> buttons;
    bool found = false;
};

} // namespace td
