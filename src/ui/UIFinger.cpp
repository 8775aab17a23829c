#include "ui/UIFinger.h"

#include "engine/GameObject.h"

namespace td {

void UIFinger::Active(bool isActive) {
    GetGameObject().SetActive(isActive);
}

} // namespace td
