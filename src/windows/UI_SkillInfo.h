#pragma once

#include "core/Eu_SkillName.h"
#include "ui/BaseUI.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace td {

class UIItem_SkillGrid;

// What a skill of the menu's grid becomes at gem levels 2 and 3: the skill's card at each level
// and the line of what that level makes grow. It covers the menu's guide finger while it is up.
class UI_SkillInfo final : public BaseUI<UI_SkillInfo> {
public:
    static constexpr std::string_view kWindowName = "UI_SkillInfo";

    engine::Button* btn_blackMask = nullptr;
    engine::Button* btn_close = nullptr;
    engine::Text* txt_lv2Effect = nullptr;
    engine::Text* txt_lv3Effect = nullptr;
    UIItem_SkillGrid* UIItem_skillGrid1 = nullptr;
    UIItem_SkillGrid* UIItem_skillGrid2 = nullptr;

    // Right after Show().
    void SetDate(Eu_SkillName skill);

protected:
    void UIGetComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    static std::string EffectLine(Eu_SkillName skill, int level);
};

} // namespace td
