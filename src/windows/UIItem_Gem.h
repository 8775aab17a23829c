#pragma once

#include "ui/BaseUIItem.h"

namespace engine {
class GameObject;
}

namespace td {

// One of the menu's four gem slots: hidden, a gem the tower owns, or the lock of a gem to come.
class UIItem_Gem final : public BaseUIItem {
public:
    static constexpr int kHidden = 0;
    static constexpr int kOwned = 1;
    static constexpr int kLocked = 2;

    // Any other state leaves the slot as it is.
    void SetData(int state);

protected:
    void UIGetComponent() override;

private:
    engine::GameObject* obj_gem = nullptr;
    engine::GameObject* obj_lock = nullptr;
};

} // namespace td
