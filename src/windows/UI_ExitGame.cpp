#include "windows/UI_ExitGame.h"

#include "analytics/AnalysisManager.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace td {

void UI_ExitGame::OnBackKey() {
    const UI_ExitGame* note = Instance();
    if (!note || note->UIState == td::UIState::Hide) {
        Show();
        return;
    }
    Leave();
}

// Recorded before the quit: the record is handed on, or kept in the save, before the call
// returns, and nothing runs after the last frame.
void UI_ExitGame::Leave() {
    if (AnalysisManager* analytics = AnalysisManager::Instance()) {
        analytics->OnApplication("ExitGame");
    }
    engine::Application::Instance()->Quit();
}

void UI_ExitGame::OnOpen() {
    lifeTimeCount = 0;
    doCount = true;
}

void UI_ExitGame::Update() {
    if (!doCount) return;
    lifeTimeCount += engine::Time::DeltaTime();
    if (lifeTimeCount + engine::Time::kTolerance < lifeTime) return;
    doCount = false;
    AnimationClose();
}

} // namespace td
