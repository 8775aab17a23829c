/*
 * Switches a slot between its states by turning its object, gem and lock on or off together.
 */
#include "windows/UIItem_Gem.h"

#include "engine/DataError.h"
#include "engine/GameObject.h"

namespace td {

void UIItem_Gem::UIGetComponent() {
    obj_gem = Child("obj_gem");
    obj_lock = Child("obj_lock");
    if (!obj_gem || !obj_lock) throw engine::DataError("a menu gem slot misses its gem or lock");
}

void UIItem_Gem::SetData(int state) {
    // Returns before the first SetActive; otherwise an unknown state would show the slot with
    // neither gem nor lock.
    if (state != kHidden && state != kOwned && state != kLocked) return;
    GetGameObject().SetActive(state != kHidden);
    obj_gem->SetActive(state == kOwned);
    obj_lock->SetActive(state == kLocked);
}

} // namespace td
