/*
 * Asks whether to play a video for a multiplied reward and tells the caller how it went. SetData
 * stores the caller and fills the text, the yes button plays the video, and the verdict comes back
 * through OnADResult. A success and a closing both go through Report.
 */
#include "windows/UI_ADMoreMoney.h"

#include "engine/DataError.h"
#include "engine/Text.h"
#include "windows/ADOffer.h"

#include <utility>

namespace td {

void UI_ADMoreMoney::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    btn_no = ChildButton("btns/bg1 (1)/btn_no");
    btn_yes = ChildButton("btns/bg1 (1)/btn_yes");
    txt_content = ChildComponent<engine::Text>("btns/txt_content");
    if (!btn_blackMask || !btn_no || !btn_yes || !txt_content) {
        throw engine::DataError("the window UI_ADMoreMoney misses one of its parts");
    }
    doNotTips.Find(GetGameObject(), ChildButton(DoNotTipsTick::kButtonPath), "UI_ADMoreMoney");
}

void UI_ADMoreMoney::SetData(int rate, Callback _callback) {
    callback = std::move(_callback);
    txt_content->text = ADOffer::Text(Eu_TextID::moreMoneyTips, rate);
    doNotTips.Untick();
}

void UI_ADMoreMoney::OnClose() {
    // After a success the callback is already empty, so this Failed reaches nobody.
    Report(Eu_ADResult::Failed);
    doNotTips.KeepIfTicked(Eu_FX::DoNotTipsMoreMoney);
}

void UI_ADMoreMoney::OnButtonClick(const std::string& btnKey) {
    // A tap while the dialog is on its way out would answer it twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_yes") {
        ADOffer::Play(
            Eu_ADType::MoreMoney, [this](Eu_ADResult result) { OnADResult(result); },
            ADOffer::kTipsOffset);
    } else if (btnKey == "btn_doNotTips") {
        doNotTips.Flip();
    } else if (btnKey == "btn_no" || btnKey == "btn_blackMask") {
        AnimationClose();
    }
}

// Only a success closes the dialog; after any other verdict the player may try again.
void UI_ADMoreMoney::OnADResult(Eu_ADResult result) {
    if (result != Eu_ADResult::Sucess) return;
    Report(Eu_ADResult::Sucess);
    // A verdict can come when the dialog is no longer showing; it is then reported but closes
    // nothing.
    if (UIState == td::UIState::Showing) AnimationClose();
}

void UI_ADMoreMoney::Report(Eu_ADResult result) {
    // The member is emptied before the call, so a new callback set from inside the call is not
    // wiped.
    if (const Callback caller = std::exchange(callback, nullptr)) caller(result);
}

} // namespace td
