#pragma once

#include "core/Eu_SkillName.h"
#include "ui/BaseUIItem.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace td {

// A skill's card: its icon on the background of its kind (driven by the finger, or placed on
// the field) and a small gem for each gem level above the first.
class UIItem_SkillGrid final : public BaseUIItem {
public:
    static constexpr int kCurrentLevel = -1;

    // `level` kCurrentLevel draws the skill at the gem level it has now.
    void SetData(Eu_SkillName skill, int level);

protected:
    void UIGetComponent() override;

private:
    engine::GameObject* tran_bgImm = nullptr;
    engine::GameObject* tran_bgApp = nullptr;
    engine::Image* img_skill = nullptr;
    engine::GameObject* obj_star = nullptr;
    engine::GameObject* obj_lv2Gem = nullptr;
    engine::GameObject* obj_lv3Gem = nullptr;
    engine::GameObject* obj_gemGridImm = nullptr;
    engine::GameObject* obj_gemGridApp = nullptr;
};

} // namespace td
