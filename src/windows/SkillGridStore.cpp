/*
 * Fills one slot either with a skill or as a lock, and turns a click on it into opening the
 * skill's info window. UIGetComponent has to run first, since the other methods use the parts it
 * finds without checking them. The saved list of seen skills links the two: SetData reads it to
 * set the mark, and OnClick adds to it.
 */
#include "windows/SkillGridStore.h"

#include "balance/ConfigManager.h"
#include "battle/SFXManager.h"
#include "engine/DataError.h"
#include "engine/EventTrigger.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "windows/UIItem_SkillGrid.h"
#include "windows/UI_SkillInfo.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

void SkillGridStore::UIGetComponent() {
    obj_lock = Child("obj_lock");
    txt_unlockStage = ChildComponent<engine::Text>("obj_lock/txt_unlockStage");
    tran_equipped = Child("tran_equipped");
    tran_new = Child("tran_new");
    skillGrid = ChildComponent<UIItem_SkillGrid>("UIItem_skillGrid");
    engine::EventTrigger* trigger = GetGameObject().GetComponent<engine::EventTrigger>();
    if (!obj_lock || !txt_unlockStage || !tran_equipped || !tran_new || !skillGrid || !trigger) {
        throw engine::DataError("a skill grid slot misses one of its parts");
    }
    trigger->On(engine::EventTriggerType::PointerClick).Add([this] { OnClick(); });
}

void SkillGridStore::SetData(Eu_SkillName skill) {
    eu_SkillName = skill;
    isLock = false;
    GetGameObject().SetActive(true);
    skillGrid->SetData(skill, UIItem_SkillGrid::kCurrentLevel);
    obj_lock->SetActive(false);
    const std::vector<int> seen = SaveData::Instance()->GetIntList(Eu_FX::RedPoint_SkillShowed);
    // The search ends at seen.end() when the skill's number is not in the list, and that switches
    // the mark on; with an empty list the skill is new.
    tran_new->SetActive(std::ranges::find(seen, static_cast<int>(skill)) == seen.end());
    tran_equipped->SetActive(false);
}

void SkillGridStore::SetLock() {
    isLock = true;
    GetGameObject().SetActive(true);
    obj_lock->SetActive(true);
    skillGrid->GetGameObject().SetActive(false);
    tran_equipped->SetActive(false);
    tran_new->SetActive(false);
    // The pattern comes from the language table, so fmt::runtime is needed to skip the
    // compile-time check; a malformed pattern throws here instead.
    txt_unlockStage->text =
        fmt::format(fmt::runtime(LanguageManager::Instance()->GetString(Eu_TextID::level)),
                    ConfigManager::Instance()->GetNextUnlockSkillLevel());
}

// Reads the mark itself rather than a separate flag, so it follows SetData, SetLock and OnClick
// alike, and is false right after SetLock.
bool SkillGridStore::IsNew() const {
    return tran_new->ActiveSelf();
}

// Opening a slot counts as having seen the skill, for good.
void SkillGridStore::OnClick() {
    // A locked slot still holds the skill of an earlier SetData, or the default Fire; without this
    // return a click would open that skill and record it as seen.
    if (isLock) return;
    tran_new->SetActive(false);
    SaveData& save = *SaveData::Instance();
    std::vector<int> seen = save.GetIntList(Eu_FX::RedPoint_SkillShowed);
    seen.push_back(static_cast<int>(eu_SkillName));
    save.SetIntList(Eu_FX::RedPoint_SkillShowed, seen);
    if (UI_SkillInfo* info = UI_SkillInfo::Show()) info->SetDate(eu_SkillName);
    SFXManager::Instance()->PlaySound(Eu_SFX::Btn_Positive, true);
}

} // namespace td
