/*
 * Runs the consent dialog from the moment it is shown until the player agrees. Show takes over the
 * callback and resets the dialog's look, and the button keys then lead to the three actions. Only
 * agreeing ends the dialog.
 */
#include "services/PrivacyPolicy.h"

#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "persistence/Deployment.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "ui/UILayer.h"

#include <utility>

namespace td {

void PrivacyPolicy::Awake() {
    UIGetComponent();
}

void PrivacyPolicy::UIGetComponent() {
    btn_yes = ChildButton("Image (1)/btn_yes");
    btn_no = ChildButton("Image (1)/btn_no");
    btn_url = ChildButton("Image (1)/btn_url");
    ani_onNo = Child("ani_onNo");
}

void PrivacyPolicy::Show(std::function<void()> _passCallback) {
    passCallback = std::move(_passCallback);
    UILayer::Instance()->PlaceOn(Eu_UILayer::Pop, GetGameObject());
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
    // A press of btn_no leaves the hint active, so each showing starts by hiding it.
    if (ani_onNo) ani_onNo->SetActive(false);
}

void PrivacyPolicy::OnButtonClick(const std::string& btnKey) {
    if (btnKey == "btn_yes") {
        OnAgreed();
    } else if (btnKey == "btn_no") {
        ReplayHint();
    } else if (btnKey == "btn_url") {
        OpenPolicy();
    }
}

void PrivacyPolicy::StoreConsent() {
    SaveData::Instance()->SetString(Eu_FX::PrivacyPolicy, "1");
}

void PrivacyPolicy::OnAgreed() {
    StoreConsent();
    // Consent is stored by now, so the callback can rely on it. The member is emptied before the
    // call, so a second press finds nothing to run.
    if (const std::function<void()> pass = std::exchange(passCallback, nullptr)) pass();
    // The dialog came from the pool, which owns it: it goes back there, never destroyed.
    GameObjectPool::Instance()->ReturnObject(GetGameObject());
}

void PrivacyPolicy::ReplayHint() {
    if (!ani_onNo) return;
    // Switched off first, because activating an object that is already active restarts nothing.
    ani_onNo->SetActive(false);
    ani_onNo->SetActive(true);
}

void PrivacyPolicy::OpenPolicy() {
    Platform::Instance()->GetURLOpener().Open(Deployment::Instance()->PrivacyPolicyURL());
}

} // namespace td
