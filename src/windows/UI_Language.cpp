/*
 * Runs the settings window: it shows the sound switch, hands the offered languages to their
 * buttons and sends the other taps to the policy, the credits or the rate dialog. UIGetComponent
 * throws on a missing part, so the other methods use the pointers unchecked. The sound state is
 * not kept here: SwitchSFX writes it to the save, and ShowSFXState reads it from the sound
 * manager.
 */
#include "windows/UI_Language.h"

#include "battle/SFXManager.h"
#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "services/PrivacyPolicy.h"
#include "windows/UIItem_LanBtn.h"
#include "windows/UI_Credit.h"
#include "windows/UI_Menu.h"
#include "windows/UI_Rate.h"

namespace td {

namespace {

// Returns the part it was given, so each lookup is checked where it is stored and the error can
// name the missing part.
template <class C> C* Required(C* part, std::string_view path) {
    if (!part) throw engine::DataError("the window UI_Language misses " + std::string(path));
    return part;
}

} // namespace

void UI_Language::UIGetComponent() {
    btn_blackMask = Required(ChildButton("btn_blackMask"), "btn_blackMask");
    btn_privacy = Required(ChildButton("body/btns/btn_privacy"), "btn_privacy");
    btn_rate = Required(ChildButton("body/btns/btn_rate"), "btn_rate");
    btn_SFX = Required(ChildButton("body/btns/btn_SFX"), "btn_SFX");
    obj_SFXOn = Required(Child("body/btns/btn_SFX/img/obj_SFXOn"), "obj_SFXOn");
    obj_SFXOff = Required(Child("body/btns/btn_SFX/img/obj_SFXOff"), "obj_SFXOff");
    btn_Credit = Required(ChildButton("body/btns/btn_Credit"), "btn_Credit");
    btn_Permission = Required(ChildButton("body/btns/btn_Permission"), "btn_Permission");
    btn_Psl = Required(ChildButton("body/btns/btn_Psl"), "btn_Psl");
    obj_PslOn = Required(Child("body/btns/btn_Psl/img/obj_PslOn"), "obj_PslOn");
    obj_PslOff = Required(Child("body/btns/btn_Psl/img/obj_PslOff"), "obj_PslOff");
    btn_deskTop = Required(ChildButton("body/btns/btn_deskTop"), "btn_deskTop");
    btn_Share = Required(ChildButton("body/btns/btn_Share"), "btn_Share");
    // The template takes index 0, which LanguageButton relies on when it copies the front of the
    // list.
    lanBtnList.push_back(
        Required(ChildComponent<UIItem_LanBtn>("body/langBtns/UIItem_LanBtn"), "UIItem_LanBtn"));
}

void UI_Language::OnInit() {
    // These three are hidden once; OnOpen does not bring them back.
    btn_Permission->GetGameObject().SetActive(false);
    btn_Share->GetGameObject().SetActive(false);
    btn_deskTop->GetGameObject().SetActive(false);
}

// The personalised-ads switch stays hidden: this edition's ads ask no consent to personalise.
void UI_Language::OnOpen() {
    ShowSFXState();
    btn_Psl->GetGameObject().SetActive(false);
    ShowLanguageButtons();
}

void UI_Language::ShowSFXState() {
    const bool on = SFXManager::Instance()->IsSFXEnable;
    obj_SFXOn->SetActive(on);
    obj_SFXOff->SetActive(!on);
}

void UI_Language::ShowLanguageButtons() {
    // Hides the buttons of an earlier visit first, so one that gets no language now stays out of
    // sight.
    for (UIItem_LanBtn* button : lanBtnList) button->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < LanguageManager::VaildLanguage.size(); ++i) {
        LanguageButton(i).SetData(LanguageManager::VaildLanguage[i]);
    }
}

// Indices have to be asked for in rising order without gaps, since a missing one adds just one
// copy at the end. With only the template in the list, index 0 returns it and index 1 makes the
// first copy; later visits find the copies already there.
UIItem_LanBtn& UI_Language::LanguageButton(std::size_t index) {
    if (index < lanBtnList.size()) return *lanBtnList[index];
    engine::GameObject& first = lanBtnList.front()->GetGameObject();
    engine::GameObject& copy = engine::ObjectBuilder::Copy(first, first.Parent());
    lanBtnList.push_back(Required(copy.GetComponent<UIItem_LanBtn>(), "UIItem_LanBtn"));
    return *lanBtnList.back();
}

// The permission, share, home-screen and personalised-ads buttons have no branch here, so showing
// one of them again also needs an action for it.
void UI_Language::OnButtonClick(const std::string& btnKey) {
    if (btnKey == "btn_blackMask") {
        OnMaskClick();
    } else if (btnKey == "btn_privacy") {
        PrivacyPolicy::OpenPolicy();
    } else if (btnKey == "btn_SFX") {
        SwitchSFX();
    } else if (btnKey == "btn_Credit") {
        UI_Credit::Show();
    } else if (btnKey == "btn_rate") {
        UI_Rate::Show();
    }
}

// A second tap while the window is already on its way out would close it twice.
void UI_Language::OnMaskClick() {
    if (UIState != td::UIState::Showing) return;
    if (UI_Menu* menu = UI_Menu::Instance()) menu->SetFingerModelVisable(true);
    AnimationClose();
}

// Storing the switch tells the sound manager through the bus before the confirming sound plays.
void UI_Language::SwitchSFX() {
    const bool on = !SFXManager::Instance()->IsSFXEnable;
    SaveData::Instance()->SetInt(Eu_FX::IsSFXEnable, on ? 1 : 0);
    // Has to follow the store, because the icons are drawn from the manager's switch and not from
    // `on`.
    ShowSFXState();
    if (on) SFXManager::Instance()->PlaySound(Eu_SFX::Btn_Positive, true);
}

} // namespace td
