#pragma once

#include "ui/BaseUIItem.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace td {

// One magic gem of the battle screen: lit when it is ready, and while it charges the seconds it
// still needs, cut to one decimal so the count never shows less than is left.
class UIItem_MainUIGem final : public BaseUIItem {
public:
    // `value`: seconds charged, from 0 (just spent) to the charge time (ready).
    void SetState(float value);

    bool IsLit() const;
    const std::string& CoolDownText() const;

protected:
    void UIGetComponent() override;

private:
    // The gem's own parts, found below it: they live as long as it does.
    engine::GameObject* obj_gem = nullptr;
    engine::Text* txt_coolDown = nullptr;
};

} // namespace td
