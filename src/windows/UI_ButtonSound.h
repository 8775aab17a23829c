#pragma once

#include "engine/Behaviour.h"

namespace td {

// Marks a button as one that makes no sound of its own when clicked, so that a look through the
// templates tells a silent button on purpose from one whose sound was forgotten. Put where there
// is no button, it writes an error naming the object.
class UI_ButtonSound final : public engine::Behaviour {
public:
    static constexpr const char* kNoButton = "can not find button coomponent ";

private:
    void Awake() override;
};

} // namespace td
