#pragma once

#include "battle/Eu_SkillFireType.h"
#include "core/Eu_SkillName.h"
#include "engine/Behaviour.h"

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

namespace td {

class UIItem_SkillBarItem;

// A row of skill buttons on the battle screen, one slot for each child of the bar, in order.
// Each kind of bar gives its slots their skills; a button stays hidden until the screen enables
// its skill for the stage.
class UIItem_SkillBar : public engine::Behaviour {
public:
    // The button object in slot `id`; null for a slot without one.
    engine::GameObject* GetItem(int id) const;
    // Shows the button of `skill`, refreshed; nothing when the bar has none.
    void Skill_Single_Enable(Eu_SkillName skill);
    void Skill_All_Disable();

protected:
    UIItem_SkillBar() = default;

    virtual void InitCallBack(int /*i*/, UIItem_SkillBarItem& /*si*/) {}
    // Sets the button of slot `i` up for `skill` and keeps it there.
    void Assign(int i, UIItem_SkillBarItem& si, Eu_SkillName skill, Eu_SkillFireType type);

private:
    void Awake() override;

    // The buttons are children of the bar: they live as long as it does.
    std::vector<UIItem_SkillBarItem*> item_list;
};

} // namespace td
