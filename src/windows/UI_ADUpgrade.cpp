#include "windows/UI_ADUpgrade.h"

#include "balance/ConfigManager.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "localisation/LanguageManager.h"
#include "windows/ADOffer.h"
#include "windows/UI_Menu.h"

#include <utility>

namespace td {

void UI_ADUpgrade::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    btn_no = ChildButton("btns/bg1 (1)/btn_no");
    btn_yes = ChildButton("btns/bg1 (1)/btn_yes");
    obj_freeAD = Child("btns/bg1 (1)/btn_yes/obj_freeAD");
    txt_upgradeInfo = ChildComponent<engine::Text>("btns/txt_upgradeInfo");
    if (!btn_blackMask || !btn_no || !btn_yes || !obj_freeAD || !txt_upgradeInfo) {
        throw engine::DataError("the window UI_ADUpgrade misses one of its parts");
    }
    doNotTips.Find(GetGameObject(), ChildButton(DoNotTipsTick::kButtonPath), "UI_ADUpgrade");
}

void UI_ADUpgrade::SetData(std::function<void()> _onUpgradeSucess, bool isAtk) {
    onUpgradeSucess = std::move(_onUpgradeSucess);
    const std::string& upgrade = LanguageManager::Instance()->GetString(
        isAtk ? Eu_TextID::crossbowDamage : Eu_TextID::magicDamage);
    txt_upgradeInfo->text =
        fmt::format(kUpgradeInfoFormat, upgrade, ConfigManager::Instance()->GetADUpgradeLv());
}

void UI_ADUpgrade::OnOpen() {
    obj_freeAD->SetActive(ADOffer::IsFree(Eu_FX::FreeAD_Upgrade));
    doNotTips.Untick();
    UI_Menu::SetMenuFingerModelVisable(false);
}

void UI_ADUpgrade::OnClose() {
    UI_Menu::SetMenuFingerModelVisable(true);
    onUpgradeSucess = nullptr;
    doNotTips.KeepIfTicked(Eu_FX::DoNotTipsUpgrade);
}

void UI_ADUpgrade::OnButtonClick(const std::string& btnKey) {
    // A tap while the dialog is on its way out would answer it twice.
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_yes") {
        ADOffer::UseFreeOrPlay(Eu_FX::FreeAD_Upgrade, Eu_ADType::UpgradeLV,
                               [this](Eu_ADResult result) { OnADResult(result); });
    } else if (btnKey == "btn_doNotTips") {
        doNotTips.Flip();
    } else if (btnKey == "btn_no" || btnKey == "btn_blackMask") {
        AnimationClose();
    }
}

// The ad manager has shown a tip for every verdict but success; the player may try again.
void UI_ADUpgrade::OnADResult(Eu_ADResult result) {
    if (result == Eu_ADResult::Sucess) GrantUpgrade();
}

// A verdict that comes after the dialog was closed finds nothing left to grant.
void UI_ADUpgrade::GrantUpgrade() {
    if (UIState != td::UIState::Showing) return;
    if (const std::function<void()> grant = std::exchange(onUpgradeSucess, nullptr)) grant();
    AnimationClose();
}

} // namespace td
