#pragma once

#include "ui/UIElement.h"

namespace td {

// A reusable widget inside a window (a list row, a gem icon): when it is made it finds its
// children and sets itself up, and that is all; showing and hiding belong to its window.
class BaseUIItem : public UIElement {
private:
    void Awake() override;
};

} // namespace td
