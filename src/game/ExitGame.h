#pragma once

#include "engine/Behaviour.h"

namespace td {

// Hands the back key to the leaving note, wherever the player is: the menu, a battle or any
// window. It lives on an object of the game scene, so the key works from the first frame.
class ExitGame final : public engine::Behaviour {
private:
    void Update() override;
};

} // namespace td
