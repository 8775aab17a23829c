#include "windows/UIItem_MainUIGem.h"

#include "battle/Tower.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "persistence/Tool_RunTime.h"

namespace td {

void UIItem_MainUIGem::UIGetComponent() {
    obj_gem = Child("obj_gem");
    txt_coolDown = ChildComponent<engine::Text>("txt_coolDown");
    if (!obj_gem || !txt_coolDown) {
        throw engine::DataError(GetGameObject().Name() + " needs obj_gem and txt_coolDown");
    }
}

// A spent gem that has not started charging shows no count: the gem before it charges first.
// The charge time is the tower's, fixed for the stage, as the save is too dear to read each frame.
void UIItem_MainUIGem::SetState(float value) {
    const float chargeTime = Tower::Instance()->GemChargeTime();
    const bool ready = value == chargeTime;
    if (value == 0 || ready) {
        txt_coolDown->text.clear();
    } else {
        txt_coolDown->text = Tool_RunTime::FloatToString(chargeTime - value, 1);
    }
    obj_gem->SetActive(ready);
}

bool UIItem_MainUIGem::IsLit() const {
    return obj_gem->ActiveSelf();
}

const std::string& UIItem_MainUIGem::CoolDownText() const {
    return txt_coolDown->text;
}

} // namespace td
