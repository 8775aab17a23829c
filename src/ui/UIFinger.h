#pragma once

#include "engine/Behaviour.h"

namespace td {

// The one pointing hand of the battle, which the tutorials and the idle hint move about. The
// interface root owns it and shows or hides it; where it points is up to its callers.
class UIFinger final : public engine::Behaviour {
public:
    // Shows or hides the pointer as a whole.
    void Active(bool isActive);
};

} // namespace td
