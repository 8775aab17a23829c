/*
 * Binds the prompt's card and its shared parts, and reports a yes to analytics, when it runs,
 * before the caller hears it.
 */
#include "windows/UI_TipRate.h"

#include "analytics/AnalysisManager.h"

namespace td {

void UI_TipRate::UIGetComponent() {
    rect_btns = Child("rect_btns");
    if (!rect_btns) throw engine::DataError("the window UI_TipRate misses one of its parts");
    FindParts("rect_btns");
}

void UI_TipRate::OnYes() {
    if (AnalysisManager* analytics = AnalysisManager::Instance()) analytics->OnUserVaildRate();
}

} // namespace td
