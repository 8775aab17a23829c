#pragma once

#include "battle/Eu_SkillFireType.h"
#include "core/Eu_SkillName.h"
#include "engine/Behaviour.h"
#include "engine/PointerHandler.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace td {

class UIGrayScale;

// One skill button: the skill's icon, a gem mark for each level above the first, and, for the two
// support skills, the seconds their cool-down has left. It is gray while it cannot be used. An
// immediate skill fires when the button is tapped; an aimed skill starts aiming the moment the
// button is pressed, so the finger can drag it onto the field and place it where it lifts. A
// button never does both.
class UIItem_SkillBarItem final : public engine::Behaviour, public engine::PointerHandler {
public:
    Eu_SkillName SkillName = Eu_SkillName::Arrow;

    // Once, by its bar.
    void Init(Eu_SkillName name, Eu_SkillFireType p_type);
    // As the stage starts: level marks, text and gray state as they are now.
    void Init();

    bool IsGray() const;
    const std::string& CoolDownText() const;

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

private:
    void FindParts();
    void UpdateGray();
    void OnUsingSkillChange(bool b);
    void OnGemStateChange(const std::string& data);
    void OnSupportSkillCoolDownChange(float coolDown);
    // Whether a tap or press may use the skill now; tells the player when the gems are empty.
    bool MayUse(Eu_SkillFireType wanted) const;

    Eu_SkillFireType fire_type = Eu_SkillFireType::Immediate;
    // The button's own parts, found below it: they live as long as it does.
    engine::Image* img_skillIcon = nullptr;
    engine::GameObject* obj_lv2Gem = nullptr;
    engine::GameObject* obj_lv3Gem = nullptr;
    engine::Text* txt_sec = nullptr;
    UIGrayScale* uiGrayScale = nullptr;
    bool isUsingSkill = false;
    bool isSupportSkill = false;
};

} // namespace td
