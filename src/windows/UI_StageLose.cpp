/*
 * Closes the defeat window after 1.5 s or on a tap, then leaves the stage 0.4 s later. One
 * sequence member serves both waits, first the showing and then the exit.
 */
#include "windows/UI_StageLose.h"

#include "engine/DataError.h"
#include "windows/StageResultExit.h"

namespace td {

void UI_StageLose::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    if (!btn_blackMask) throw engine::DataError("the window UI_StageLose misses btn_blackMask");
}

void UI_StageLose::OnOpen() {
    sequence.Kill();
    sequence = engine::Sequence::Create().AppendInterval(kShowTime).AppendCallback(
        [this] { CloseToMenu(); });
}

void UI_StageLose::OnButtonClick(const std::string& btnKey) {
    // Once the window is closing by itself, the menu is already on its way.
    if (btnKey != "btn_blackMask" || UIState != td::UIState::Showing) return;
    // Without this the showing timer would still run and call CloseToMenu a second time.
    sequence.Kill();
    CloseToMenu();
}

void UI_StageLose::CloseToMenu() {
    AnimationClose();
    sequence = engine::Sequence::Create().AppendInterval(kToMenuTime).AppendCallback([] {
        if (StageResultExit* exit = StageResultExit::Instance()) exit->Leave();
    });
}

} // namespace td
