/*
 * Reports a tap on the login button to the analytics, runs the channel's callback and then blocks
 * input.
 */
#include "windows/UI_Login.h"

#include "analytics/AnalysisManager.h"
#include "engine/DataError.h"
#include "ui/UILayer.h"

namespace td {

void UI_Login::UIGetComponent() {
    btn_yes = ChildButton("Image (2)/btn_yes");
    if (!btn_yes) throw engine::DataError("the window UI_Login misses its button");
}

void UI_Login::OnButtonClick(const std::string& btnKey) {
    if (btnKey != "btn_yes") return;
    if (AnalysisManager* analytics = AnalysisManager::Instance())
        analytics->OnOpenGame(kClickReport);
    // The callback is optional; without one the tap is still reported and input still blocked.
    if (LoginClickCallback) LoginClickCallback();
    UILayer::Instance()->InputBlock_Enable(kClickBlockTime, true, kLoadingIconPosY, nullptr);
}

} // namespace td
