#pragma once

#include "core/Eu_SkillName.h"
#include "ui/BaseUI.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace td {

// The dialog a tutorial stage opens before the player first uses a support skill: the skill's
// icon and a line saying it costs no gem and comes back after its cool-down. Tapping the yes
// button or the veil around the card closes it; callers chain on the close.
class UI_TipsSupportSkill final : public BaseUI<UI_TipsSupportSkill> {
public:
    static constexpr std::string_view kWindowName = "UI_TipsSupportSkill";

    engine::Button* btn_blackMask = nullptr;
    engine::Image* img_skillIcon = nullptr;
    engine::Text* txt_content = nullptr;
    engine::Button* btn_yes = nullptr;

    // Right after Show(): the skill's icon, and the cool-down of a normal stage in the text.
    void ShowTips(Eu_SkillName skill);

protected:
    void UIGetComponent() override;
    void OnButtonClick(const std::string& btnKey) override;
};

} // namespace td
