/*
 * Offers extra magic gem charge for a video or a free turn, and counts the turns towards the
 * permanent unlock. A press on yes goes through ADOffer and comes back in OnADResult; a success
 * reaches OnWatched, which saves the turn, redraws the texts and tells the menu. The window stays
 * open after a turn until the player closes it or the count reaches the unlock.
 */
#include "windows/UI_ADMoreMagicGem.h"

#include "balance/ConfigManager.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"
#include "windows/ADOffer.h"
#include "windows/StoreRating.h"
#include "windows/UI_Menu.h"

namespace td {

void UI_ADMoreMagicGem::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    btn_no = ChildButton("btns/bg1 (1)/btn_no");
    btn_yes = ChildButton("btns/bg1 (1)/btn_yes");
    obj_freeAD = Child("btns/bg1 (1)/btn_yes/obj_freeAD");
    txt_des1 = ChildComponent<engine::Text>("btns/layout/txt_des1");
    txt_des2 = ChildComponent<engine::Text>("btns/txt_des2");
    if (!btn_blackMask || !btn_no || !btn_yes || !obj_freeAD || !txt_des1 || !txt_des2) {
        throw engine::DataError("the window UI_ADMoreMagicGem misses one of its parts");
    }
}

void UI_ADMoreMagicGem::OnOpen() {
    // OnClose undoes this, so the menu's finger model stays hidden just while the window is open.
    UI_Menu::SetMenuFingerModelVisable(false);
    UpdateTexts();
}

void UI_ADMoreMagicGem::OnClose() {
    UI_Menu::SetMenuFingerModelVisable(true);
}

void UI_ADMoreMagicGem::UpdateTexts() {
    const ConfigManager& config = *ConfigManager::Instance();
    txt_des1->text = ADOffer::Text(Eu_TextID::fastGem1, config.ExGemValue(),
                                   ConfigManager::FastGem_OnceUnlockLastlevel);
    txt_des2->text = ADOffer::Text(
        Eu_TextID::fastGem2,
        ADOffer::Progress(SaveData::Instance()->GetInt(Eu_FX::UnlockMagicGemADWtachedTimes),
                          config.FastGem_ForverUnlockTimes()));
    obj_freeAD->SetActive(ADOffer::IsFree(Eu_FX::FreeAD_FastGem));
}

void UI_ADMoreMagicGem::OnButtonClick(const std::string& btnKey) {
    // Presses count only in the Showing state, so one that arrives in another state can neither
    // start a video nor close the window again.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_yes") {
        OnYes();
    } else if (btnKey == "btn_no" || btnKey == "btn_blackMask") {
        AnimationClose();
        AskForRating();
    }
}

// In the group whose free turn is the gift, the player who took it is asked for a rating.
void UI_ADMoreMagicGem::AskForRating() const {
    if (TestVer::Instance()->Version != Eu_TestVer::ug_mm_as_fg_0 || !showRate) return;
    if (StoreRating::IsDue()) StoreRating::ShowRateLater(StoreRating::kAfterOffer);
}

// A player who took a free turn is one to ask for a rating afterwards.
void UI_ADMoreMagicGem::OnYes() {
    // Asked before UseFreeOrPlay, which may use up the free turn: afterwards the answer could
    // already be no.
    if (ADOffer::IsFree(Eu_FX::FreeAD_FastGem)) showRate = true;
    ADOffer::UseFreeOrPlay(Eu_FX::FreeAD_FastGem, Eu_ADType::MoreMagicGem,
                           [this](Eu_ADResult result) { OnADResult(result); });
}

void UI_ADMoreMagicGem::OnADResult(Eu_ADResult result) {
    if (result == Eu_ADResult::Sucess) OnWatched();
}

// Granted even when the verdict comes after the window was closed: the video was watched.
void UI_ADMoreMagicGem::OnWatched() {
    SaveData& save = *SaveData::Instance();
    const int taken = save.OperateInt(Eu_FX::UnlockMagicGemADWtachedTimes, 1);
    save.OperateInt(Eu_FX::FastGem_VaildLevel, ConfigManager::FastGem_OnceUnlockLastlevel);
    // Redrawn after both counters are saved, so that the progress includes this turn.
    UpdateTexts();
    if (UI_Menu* menu = UI_Menu::Instance()) menu->UpdateFastGem(true);
    // If the unlock takes 3 turns, the third closes the window; after the first two it stays open
    // for another. A window no longer showing is left alone, and this way of closing does not ask
    // for a rating.
    if (taken >= ConfigManager::Instance()->FastGem_ForverUnlockTimes() &&
        UIState == td::UIState::Showing) {
        AnimationClose();
    }
}

} // namespace td
