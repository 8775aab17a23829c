/*
 * Keeps one slot for each child of the bar, so a slot's index is the child's index. Awake sizes
 * the list first and passes each child that carries a skill button to InitCallBack, from where a
 * kind of bar can call Assign to fill the slot. Children without a button leave null slots, which
 * the other methods skip.
 */
#include "windows/UIItem_SkillBar.h"

#include "engine/GameObject.h"
#include "windows/UIItem_SkillBarItem.h"

namespace td {

void UIItem_SkillBar::Awake() {
    const engine::GameObject& bar = GetGameObject();
    item_list.assign(bar.ChildCount(), nullptr);
    for (std::size_t i = 0; i < bar.ChildCount(); ++i) {
        if (auto* item = bar.Child(i)->GetComponent<UIItem_SkillBarItem>()) {
            InitCallBack(static_cast<int>(i), *item);
        }
    }
}

void UIItem_SkillBar::Assign(int i, UIItem_SkillBarItem& si, Eu_SkillName skill,
                             Eu_SkillFireType type) {
    si.Init(skill, type);
    // `i` is not checked: it has to be the index InitCallBack received, inside the list Awake
    // sized.
    item_list[static_cast<std::size_t>(i)] = &si;
}

engine::GameObject* UIItem_SkillBar::GetItem(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= item_list.size()) return nullptr;
    UIItem_SkillBarItem* item = item_list[static_cast<std::size_t>(id)];
    return item ? &item->GetGameObject() : nullptr;
}

void UIItem_SkillBar::Skill_Single_Enable(Eu_SkillName skill) {
    for (UIItem_SkillBarItem* item : item_list) {
        if (!item || item->SkillName != skill) continue;
        item->GetGameObject().SetActive(true);
        item->Init();
        return;
    }
}

void UIItem_SkillBar::Skill_All_Disable() {
    for (UIItem_SkillBarItem* item : item_list) {
        if (item) item->GetGameObject().SetActive(false);
    }
}

} // namespace td
