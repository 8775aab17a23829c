/*
 * Offers automatic shooting for a video and plays a looping crossbow preview above the offer.
 * Update pulls the animator's trigger at an interval, the AniEvent hooked up in OnInit calls
 * SpawnArrows, and that places the arrows of the volley OnOpen took from the tower. The yes button
 * leads through OnADResult to OnWatched, which books the stages in the save, tells the menu and
 * writes the texts again.
 */
#include "windows/UI_AutoShoot.h"

#include "balance/AttackConfig.h"
#include "balance/ConfigManager.h"
#include "battle/AniEvent.h"
#include "engine/Animator.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "persistence/SaveData.h"
#include "windows/ADOffer.h"
#include "windows/UI_Menu.h"

#include <optional>

namespace td {

namespace {
constexpr const char* kCrossBowPath = "btns/bg (1)/bow/Image/ani_crossBow1";
// Update pulls the trigger only while the animator is in this state, so a running shot is not cut
// short.
constexpr const char* kDefaultState = "Default";
constexpr const char* kShootTrigger = "trigger";
} // namespace

void UI_AutoShoot::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    ani_crossBow1 = ChildComponent<engine::Animator>(kCrossBowPath);
    engine::GameObject* arrow = Child(std::string(kCrossBowPath) + "/pos/tran_arrow1");
    // A missing arrow stays null here and is caught by the check below.
    tran_arrow1 = arrow ? &arrow->GetTransform() : nullptr;
    btn_no = ChildButton("btns/btn_no");
    btn_yes = ChildButton("btns/btn_yes");
    obj_freeAD = Child("btns/btn_yes/obj_freeAD");
    txt_level = ChildComponent<engine::Text>("btns/txt_level");
    if (!btn_blackMask || !ani_crossBow1 || !tran_arrow1 || !btn_no || !btn_yes || !obj_freeAD ||
        !txt_level) {
        throw engine::DataError("the window UI_AutoShoot misses one of its parts");
    }
}

void UI_AutoShoot::OnInit() {
    pool1 = std::make_unique<ItemPool<engine::Transform>>(*tran_arrow1);
    AniEvent* release = ani_crossBow1->GetGameObject().GetComponent<AniEvent>();
    if (!release) throw engine::DataError("the crossbow of UI_AutoShoot has no AniEvent");
    release->AniEventCallback = [this] { SpawnArrows(); };
}

// The preview shows the volley the player shoots now, however many arrows an earlier visit showed.
void UI_AutoShoot::OnOpen() {
    const std::optional<AttackConfig> attack = ConfigManager::Instance()->GetAttackConfig();
    // Without an attack config the preview shows a single arrow.
    const int shootNum = attack ? attack->ShootNum : 1;
    pool1->ResetAll();
    if (const Tower* tower = Tower::Instance()) spawnArrowList = tower->VolleyOf(shootNum);
    UpdateText();
}

void UI_AutoShoot::UpdateText() {
    const ConfigManager& config = *ConfigManager::Instance();
    txt_level->text =
        ADOffer::Text(Eu_TextID::autoShootTips, ConfigManager::AutoShoot_OnceUnlockLastLevel,
                      ADOffer::Progress(SaveData::Instance()->GetInt(Eu_FX::AutoShootEnableTimes),
                                        config.AutoShoot_ForverUnlockTimes()));
    obj_freeAD->SetActive(ADOffer::IsFree(Eu_FX::FreeAD_AutoShoot));
}

void UI_AutoShoot::Update() {
    // The count goes on falling while the animator is busy, so a late shot starts on the first
    // frame the crossbow is back in its default state. From 0.36 with frames of 0.1 it runs 0.26,
    // 0.16, 0.06, -0.04 and shoots on the fourth frame; the 0.04 too much is dropped.
    count1 -= engine::Time::DeltaTime();
    if (count1 > 0 || !ani_crossBow1->IsInState(kDefaultState)) return;
    count1 = kShootInterval;
    ani_crossBow1->SetTrigger(kShootTrigger);
}

// The arrows leave on the frame the string is released; each flies off and hides itself. A new
// copy is placed by its anchored position before it is first drawn, so that is where it goes.
void UI_AutoShoot::SpawnArrows() {
    for (const Tower::VolleyArrow& place : spawnArrowList) {
        engine::Transform& arrow = pool1->GeteItem();
        // An offset of 0.2 tower units becomes 0.2 * 150 = 30 preview pixels.
        const float height = place.offset * kPreviewScale;
        if (engine::RectTransform* rect = engine::RectTransform::Of(arrow.GetGameObject())) {
            rect->SetAnchoredPosition(0, height);
        } else {
            arrow.SetLocalPosition({0, height, 0});
        }
        arrow.SetLocalEulerZ(place.angle);
    }
}

void UI_AutoShoot::OnButtonClick(const std::string& btnKey) {
    if (UIState != td::UIState::Showing) return;
    if (btnKey == "btn_yes") {
        ADOffer::UseFreeOrPlay(Eu_FX::FreeAD_AutoShoot, Eu_ADType::AutoShoot,
                               [this](Eu_ADResult result) { OnADResult(result); });
    } else if (btnKey == "btn_no" || btnKey == "btn_blackMask") {
        // The menu's finger is shown again here and in OnWatched, the two places where this class
        // closes the window; a new way out has to do the same.
        UI_Menu::SetMenuFingerModelVisable(true);
        AnimationClose();
    }
}

void UI_AutoShoot::OnADResult(Eu_ADResult result) {
    if (result == Eu_ADResult::Sucess) OnWatched();
}

// Granted even when the verdict comes after the window was closed: the video was watched.
void UI_AutoShoot::OnWatched() {
    SaveData& save = *SaveData::Instance();
    save.OperateInt(Eu_FX::BuffAutoShootTime, ConfigManager::AutoShoot_OnceUnlockLastLevel);
    const int taken = save.OperateInt(Eu_FX::AutoShootEnableTimes, 1);
    if (UI_Menu* menu = UI_Menu::Instance()) menu->UpdateBuffAutoShoot(true);
    // Comes after the count is stored, because UpdateText reads it from the save.
    UpdateText();
    // With a limit of 5, a returned count of 4 leaves the window open and 5 goes on to close it.
    if (taken < ConfigManager::Instance()->AutoShoot_ForverUnlockTimes()) return;
    UI_Menu::SetMenuFingerModelVisable(true);
    if (UIState == td::UIState::Showing) AnimationClose();
}

} // namespace td
