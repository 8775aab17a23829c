/*
 * Polls the back key every frame and hands a press to MultiPlatformAdaptor.
 */
#include "game/ExitGame.h"

#include "engine/Input.h"
#include "game/MultiPlatformAdaptor.h"

namespace td {

void ExitGame::Update() {
    if (engine::Input::Instance()->BackPressedThisFrame()) MultiPlatformAdaptor::OnExitGame();
}

} // namespace td
