/*
 * Finds the children first, so that OnInit can already use them.
 */
#include "ui/BaseUIItem.h"

namespace td {

void BaseUIItem::Awake() {
    UIGetComponent();
    OnInit();
}

} // namespace td
