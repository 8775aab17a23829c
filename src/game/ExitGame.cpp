#include "game/ExitGame.h"

#include "engine/Input.h"
#include "windows/UI_ExitGame.h"

namespace td {

void ExitGame::Update() {
    if (engine::Input::Instance()->BackPressedThisFrame()) UI_ExitGame::OnBackKey();
}

} // namespace td
