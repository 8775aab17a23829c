#pragma once

#include "core/Eu_SkillName.h"
#include "ui/BaseUIItem.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace td {

class UIItem_SkillGrid;

// A slot of the menu's skill grid: an unlocked skill, with a "new" mark until the player has
// opened it, or the lock of the next skill with the stage that unlocks it. The grid only shows:
// skills stand in skill order and are not moved.
class SkillGridStore final : public BaseUIItem {
public:
    Eu_SkillName eu_SkillName = Eu_SkillName::Fire;

    void SetData(Eu_SkillName skill);
    void SetLock();
    bool IsLock() const { return isLock; }
    bool IsNew() const;

protected:
    void UIGetComponent() override;

private:
    void OnClick();

    engine::GameObject* obj_lock = nullptr;
    engine::Text* txt_unlockStage = nullptr;
    engine::GameObject* tran_equipped = nullptr;
    engine::GameObject* tran_new = nullptr;
    UIItem_SkillGrid* skillGrid = nullptr;
    bool isLock = false;
};

} // namespace td
