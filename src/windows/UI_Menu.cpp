/*
 * Drives the menu a stage is started from: it fills the screen from the save data and the
 * configuration, reacts to taps and guides the player with a pointing hand. The parts are looked
 * up once and a missing one throws, so the later methods use them unchecked. Each opening reads
 * the level first, then subscribes to the game's events and refreshes every section; closing
 * undoes the subscription and the camera zoom and stops the waiting hand. In between, an event
 * rewrites just the sections it affects and, if the hand's advice may be stale, has ChoseTeach
 * pick a new target.
 */
#include "windows/UI_Menu.h"

#include "analytics/AnalysisManager.h"
#include "balance/ConfigManager.h"
#include "battle/AniEvent.h"
#include "battle/BattleStage.h"
#include "battle/SkillManager.h"
#include "core/EventManager.h"
#include "core/MarkReport.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "services/ADManager.h"
#include "services/OddsManager.h"
#include "ui/CameraManager.h"
#include "ui/TeachFinger.h"
#include "windows/SkillGridStore.h"
#include "windows/UIItem_Gem.h"
#include "windows/UIItem_UpgradeBtn.h"
#include "windows/UI_ADMoreMagicGem.h"
#include "windows/UI_AutoShoot.h"
#include "windows/UI_Book.h"
#include "windows/UI_Language.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

// Slot and preview names in the prefab count from 1 while the arrays count from 0, so callers pass
// i + 1.
constexpr const char* kSkillSlotPath =
    "body/rect_info/bg (1)/SkillGridStoreGroup/UIItem_SkillGridStore ({0})";
constexpr const char* kGemSlotPath = "body/rect_info/obj_MpGem/UIItem_gem ({0})";
constexpr const char* kPreviewPath = "body/prevue/prevueItem ({0})/";
// Animator integer set by UpdateLayout: 1 while fewer than kOneLineSkills skills are unlocked, 2
// from there on.
constexpr const char* kSkillLine = "skillLine";
// The counters' punch after an offer was taken.
constexpr float kCounterPunch = 0.2f;
constexpr float kCounterPunchTime = 0.4f;
constexpr int kForeverFontSize = 22;
constexpr int kCounterFontSize = 25;
// Opening passes -1 to the camera and closing passes +1, so the two calls must stay paired.
constexpr int kZoomIn = -1;
constexpr int kZoomOut = 1;

// Hands back the pointer it was given, so a lookup and its check fit in one expression. A null
// throws with the path in the message, which turns a renamed object in the prefab into an error at
// set-up rather than a crash at first use.
template <class C> C* Required(C* part, std::string_view path) {
    if (!part) throw engine::DataError("the window UI_Menu misses " + std::string(path));
    return part;
}

} // namespace

// Has to finish before OnInit, whose first step already uses teachFinger. The strings are paths
// below the window, so moving or renaming an object in the prefab means changing them here as
// well.
void UI_Menu::UIGetComponent() {
    for (int i = 0; i < kPreviewHeads; ++i) {
        const std::string head = fmt::format(kPreviewPath, i + 1);
        img_headIcon[i] =
            ChildComponent<engine::Image>(head + fmt::format("img_headIcon{0}", i + 1));
        tran_new[i] = Child(head + fmt::format("tran_new{0}", i + 1));
        Required(img_headIcon[i], head);
        Required(tran_new[i], head);
    }
    rect_info = Required(Child("body/rect_info"), "body/rect_info");
    txt_stage = Required(ChildComponent<engine::Text>("body/rect_info/txt_stage"), "txt_stage");
    btn_play = Required(Child("body/rect_info/btn_play"), "btn_play");
    obj_teach = Required(Child("body/rect_info/btn_play/obj_teach"), "obj_teach");
    obj_start = Required(Child("body/rect_info/btn_play/obj_start"), "obj_start");
    obj_upgrade = Required(Child("body/rect_info/obj_upgrade"), "obj_upgrade");
    obj_MpGem = Required(Child("body/rect_info/obj_MpGem"), "obj_MpGem");
    obj_bookRedPoint = Required(Child("body/btns/btn_book/obj_bookRedPoint"), "obj_bookRedPoint");
    btn_sideBar = Required(Child("body/btns/btn_sideBar"), "btn_sideBar");
    obj_sideBarRedPoint =
        Required(Child("body/btns/btn_sideBar/obj_sideBarRedPoint"), "obj_sideBarRedPoint");
    btn_moreArrow = Required(Child("body/btns/btn_moreArrow"), "btn_moreArrow");
    obj_autoShootRedPoint =
        Required(Child("body/btns/btn_moreArrow/obj_autoShootRedPoint"), "obj_autoShootRedPoint");
    txt_moreArrow = Required(ChildComponent<engine::Text>("body/btns/btn_moreArrow/txt_moreArrow"),
                             "txt_moreArrow");
    btn_fastGem = Required(Child("body/btns/btn_fastGem"), "btn_fastGem");
    obj_fastGemRedPoint =
        Required(Child("body/btns/btn_fastGem/obj_fastGemRedPoint"), "obj_fastGemRedPoint");
    txt_fastGem =
        Required(ChildComponent<engine::Text>("body/btns/btn_fastGem/txt_fastGem"), "txt_fastGem");
    tran_techFinger = Required(Child("body/tran_techFinger"), "tran_techFinger");
    teachFinger =
        Required(tran_techFinger->GetComponent<TeachFinger>(), "tran_techFinger/TeachFinger");
    animator = Required(GetGameObject().GetComponent<engine::Animator>(), "its animator");
    // These buttons are looked up only to prove that they exist. Their taps arrive in
    // OnButtonClick by name, so the pointers are not kept.
    for (const char* button : {"body/rect_info/btn_play", "body/btns/btn_lan", "body/btns/btn_book",
                               "body/btns/btn_moreArrow", "body/btns/btn_fastGem"}) {
        Required(ChildButton(button), button);
    }
}

void UI_Menu::OnInit() {
    HideFinger();
    for (int i = 0; i < kSkillSlots; ++i) {
        const std::string path = fmt::format(kSkillSlotPath, i + 1);
        skillGridStoreArray[i] = Required(ChildComponent<SkillGridStore>(path), path);
    }
    uiItem_UpgradeBtnAtk = Required(
        ChildComponent<UIItem_UpgradeBtn>("body/rect_info/obj_upgrade/UIItem_UpgradeBtnAtk"),
        "UIItem_UpgradeBtnAtk");
    uiItem_UpgradeBtnSkill = Required(
        ChildComponent<UIItem_UpgradeBtn>("body/rect_info/obj_upgrade/UIItem_UpgradeBtnSkill"),
        "UIItem_UpgradeBtnSkill");
    // All kGemSlots slots must exist, even those that UpdateMPGem keeps hidden, because it writes
    // to each of them.
    for (int i = 0; i < kGemSlots; ++i) {
        const std::string path = fmt::format(kGemSlotPath, i + 1);
        mpGem[i] = Required(ChildComponent<UIItem_Gem>(path), path);
    }
    // UpdateOffers switches the other two offer buttons by level but leaves this one alone, so it
    // stays as set here.
    btn_sideBar->SetActive(false);
    // The opening animation's event tells analytics once per run that the menu came up.
    Required(GetGameObject().GetComponent<AniEvent>(), "its animation event relay")
        ->AniEventCallback = [this] { OnOpenAniEvent(); };
}

void UI_Menu::OnOpenAniEvent() {
    // The flag is cleared before analytics is looked up. If there is no analytics at that moment,
    // the report is dropped and not repeated on a later opening.
    if (!isOpenGame) return;
    isOpenGame = false;
    if (AnalysisManager* analytics = AnalysisManager::Instance()) {
        analytics->OnOpenGame(kShowSucess);
    }
}

// The order matters. The level comes first because the offers, the title, the upgrade buttons and
// the hand's delay read the member and not the save. The ad flag must be settled before
// UpdateUpgradeBtn hands it to the buttons.
void UI_Menu::OnOpen() {
    level = SaveData::Instance()->GetInt(Eu_FX::Level);
    UpdateOffers();
    const bool isTeach = ConfigManager::Instance()->IsTeachLevel();
    obj_teach->SetActive(isTeach);
    obj_start->SetActive(!isTeach);
    UpdateMPGem();
    Subscribe(true);
    if (CameraManager* camera = CameraManager::Instance()) camera->Zoom(kZoomIn);
    // Without the odds (before the consent) no visit offers an ad-paid upgrade.
    OddsManager* odds = OddsManager::Instance();
    // Drawn once per visit and then kept, so later refreshes of the upgrade buttons in the same
    // visit agree with the first one.
    isUpgradeADVaild = odds && odds->GetIsShowUpgradeAD();
    UpdateLayout();
    UpdateLevel();
    UpdateUpgradeBtn();
    UpdateEnemyInfo();
    UpdateSkill();
    FingerStart();
    UpdateBuffAutoShoot(false);
    UpdateFastGem(false);
    UpdateDouYinSideBarRedPoint();
}

void UI_Menu::OnClose() {
    Subscribe(false);
    if (CameraManager* camera = CameraManager::Instance()) camera->Zoom(kZoomOut);
    // Stops a hand that is still waiting to appear. The start delay from FingerStart is a separate
    // sequence, which checks for itself whether the window is showing.
    fingerSequence.Kill();
    // The odds manager needs no null check here, since IsUpgradeADSkipped returns false without
    // one.
    if (IsUpgradeADSkipped()) OddsManager::Instance()->OnSkipReAD(Eu_ADType::UpgradeLV);
}

// The player saw the ad-paid upgrade, could have had a video and left without one.
bool UI_Menu::IsUpgradeADSkipped() const {
    // Nothing was skipped if this visit did not offer the ad, if the stage's ad upgrade is already
    // used, or if there is nobody to report to.
    if (!isUpgradeADVaild || BattleStage::UsedADUpgrade() || !OddsManager::Instance()) {
        return false;
    }
    ADManager* ads = ADManager::Instance();
    return ads && ads->ReAD_GetState() == Eu_ADState::HaveAD;
}

// One list serves both directions, so whatever is registered on opening is also removed on
// closing. Each callback is a pair of object and method, not a lambda, so both calls name the same
// one. A new event belongs in this list and not in OnOpen.
void UI_Menu::Subscribe(bool on) {
    EventManager<>& events = *EventManager<>::Instance();
    const auto follow = [&events, on](Eu_Event event, const EventManager<>::Callback& callback) {
        if (on) {
            events.Registe(event, callback);
        } else {
            events.UnRegiste(event, callback);
        }
    };
    follow(Eu_Event::OnMoneyChange, {this, &UI_Menu::UpdateUpgradeBtn});
    follow(Eu_Event::OnAtkLvChange, {this, &UI_Menu::OnAtkLvChange});
    follow(Eu_Event::OnSkillLvChange, {this, &UI_Menu::OnSkillLvChange});
    follow(Eu_Event::OnUnlockMagicGemChange, {this, &UI_Menu::UpdateMPGem});
    follow(Eu_Event::OnLanguageChange, {this, &UI_Menu::OnLanguageChange});
}

// An offer shows from its level on, with a red dot until the player has once opened it.
void UI_Menu::UpdateOffers() {
    SaveData& save = *SaveData::Instance();
    const bool autoShoot = level >= ConfigManager::AutoShoot_VaildLevel;
    btn_moreArrow->SetActive(autoShoot);
    // The dot needs both conditions: the level is reached and nothing is stored under the key yet.
    // OnOfferButton stores a "1" there at the first tap, and from then on the dot stays off.
    isRedPointEnable_AutoShoot =
        autoShoot && save.GetString(Eu_FX::RedPoint_AutoShootShowed).empty();
    obj_autoShootRedPoint->SetActive(isRedPointEnable_AutoShoot);
    const bool fastGem = level >= ConfigManager::FastGem_VaildLevel;
    btn_fastGem->SetActive(fastGem);
    isRedPointEnable_FastGem = fastGem && save.GetString(Eu_FX::RedPoint_FastGemShowed).empty();
    obj_fastGemRedPoint->SetActive(isRedPointEnable_FastGem);
}

// Runs again when a skill level changes, because the number of unlocked skills decides both the
// panel's width and the one-line or two-line arrangement.
void UI_Menu::UpdateLayout() {
    const std::size_t skills = ConfigManager::Instance()->GetUnlockedMagicArray().size();
    if (engine::RectTransform* rect = engine::RectTransform::Of(*rect_info)) {
        rect->SetWidth(skills < kWideSkills ? kNarrowInfoWidth : kWideInfoWidth);
    }
    animator->SetInteger(kSkillLine, skills < kOneLineSkills ? 1 : 2);
    StartShowInputBlock();
}

void UI_Menu::UpdateLevel() {
    // The pattern comes from the translation and is known only at run time, hence fmt::runtime.
    // Each language's text must be a valid fmt pattern, since fmt throws on a malformed one.
    txt_stage->text =
        fmt::format(fmt::runtime(LanguageManager::Instance()->GetString(Eu_TextID::level)), level);
}

// The attack button appears from level 2 and the skill button from the configured level. A hidden
// button is not flushed, so its content is brought up to date only when it is shown. The ad
// variant ends as soon as the stage's ad upgrade is used, even within the same visit.
void UI_Menu::UpdateUpgradeBtn() {
    const bool ad = isUpgradeADVaild && !BattleStage::UsedADUpgrade();
    const bool atk = level > 1;
    uiItem_UpgradeBtnAtk->GetGameObject().SetActive(atk);
    if (atk) uiItem_UpgradeBtnAtk->Flush(ad);
    const bool skill = level >= ConfigManager::Instance()->GetUnlockMagicUpgradeLevel();
    uiItem_UpgradeBtnSkill->GetGameObject().SetActive(skill);
    if (skill) uiItem_UpgradeBtnSkill->Flush(ad);
}

void UI_Menu::UpdateEnemyInfo() {
    SaveData& save = *SaveData::Instance();
    const std::vector<int> seen = save.GetIntList(Eu_FX::RedPoint_EnemyShowed);
    const std::vector<Eu_EnemyType> unlocked = ConfigManager::Instance()->GetUnlockedEnemyArray();
    // One unlocked kind missing from the saved list is enough: with 1, 2 and 5 unlocked and 1 and
    // 2 seen, kind 5 lights the book's dot.
    isRedPointEnable_NewEnemy = std::ranges::any_of(unlocked, [&seen](Eu_EnemyType kind) {
        return std::ranges::find(seen, static_cast<int>(kind)) == seen.end();
    });
    obj_bookRedPoint->SetActive(isRedPointEnable_NewEnemy);
    const std::vector<int> kinds = save.GetLevelSpawnEnemyIDList();
    // Stops at the shorter of the two, so a stage with more kinds than preview heads shows only
    // the first ones. The sprite name is built from the kind's number, so kind 3 loads "e3".
    for (std::size_t i = 0; i < kinds.size() && i < kPreviewHeads; ++i) {
        img_headIcon[i]->SetSprite(fmt::format("e{0}", kinds[i]));
        img_headIcon[i]->SetNativeSize();
        tran_new[i]->SetActive(false);
    }
}

// Called once the book has drawn its pages, so they still show which kinds are new.
void UI_Menu::ClearBookRedPoint() {
    SaveData& save = *SaveData::Instance();
    // New kinds are appended to the saved list instead of replacing it, so ids already stored are
    // kept and none is added twice.
    std::vector<int> seen = save.GetIntList(Eu_FX::RedPoint_EnemyShowed);
    for (const Eu_EnemyType kind : ConfigManager::Instance()->GetUnlockedEnemyArray()) {
        if (std::ranges::find(seen, static_cast<int>(kind)) == seen.end()) {
            seen.push_back(static_cast<int>(kind));
        }
    }
    save.SetIntList(Eu_FX::RedPoint_EnemyShowed, seen);
    isRedPointEnable_NewEnemy = false;
    obj_bookRedPoint->SetActive(false);
}

// Unlocked skills fill the grid in skill order, and the slot after them shows the next lock.
void UI_Menu::UpdateSkill() {
    // Everything is hidden first, so slots that receive neither a skill nor the lock stay hidden,
    // also when the grid is redrawn with fewer skills.
    for (SkillGridStore* slot : skillGridStoreArray) slot->GetGameObject().SetActive(false);
    std::size_t next = 0;
    const std::vector<Eu_SkillName> unlocked = ConfigManager::Instance()->GetUnlockedMagicArray();
    // Skill numbers start at 1 and are packed without gaps. With skills 1, 3 and 4 unlocked, they
    // go to slots 0, 1 and 2, and slot 3 gets the lock. With all of them unlocked, next equals the
    // array's size and no lock is drawn.
    for (int number = 1; number <= kSkillSlots; ++number) {
        const auto skill = static_cast<Eu_SkillName>(number);
        if (std::ranges::find(unlocked, skill) != unlocked.end()) {
            skillGridStoreArray[next++]->SetData(skill);
        }
    }
    if (next < skillGridStoreArray.size()) skillGridStoreArray[next]->SetLock();
}

// With 0 gems the first slot shows a lock, with 1 it is owned, and with 2 the second is owned too.
// Any other count returns early and leaves the slots as they were.
void UI_Menu::UpdateMPGem() {
    const int gems = ConfigManager::Instance()->GetGemNum();
    if (gems < 0 || gems > 2) return;
    mpGem[0]->SetData(gems == 0 ? UIItem_Gem::kLocked : UIItem_Gem::kOwned);
    mpGem[1]->SetData(gems == 2 ? UIItem_Gem::kOwned : UIItem_Gem::kHidden);
    mpGem[2]->SetData(UIItem_Gem::kHidden);
    mpGem[3]->SetData(UIItem_Gem::kHidden);
}

// Opening and a language change pass false: the text is rewritten without the punch.
void UI_Menu::UpdateBuffAutoShoot(bool doScale) {
    UpdateCounter(*txt_moreArrow, Eu_FX::AutoShootEnableTimes,
                  ConfigManager::Instance()->AutoShoot_ForverUnlockTimes(),
                  Eu_FX::BuffAutoShootTime);
    if (doScale) PunchCounter(*txt_moreArrow, autoShootScale);
}

// Two things share a name here: Eu_FX::FastGem_VaildLevel is the save key the remaining amount is
// read from, while ConfigManager::FastGem_VaildLevel is the level at which the offer appears.
void UI_Menu::UpdateFastGem(bool doScale) {
    UpdateCounter(*txt_fastGem, Eu_FX::UnlockMagicGemADWtachedTimes,
                  ConfigManager::Instance()->FastGem_ForverUnlockTimes(),
                  Eu_FX::FastGem_VaildLevel);
    if (doScale) PunchCounter(*txt_fastGem, fastGemScale);
}

// The last punch is cut short, so that two in a row do not swell the counter for good.
void UI_Menu::PunchCounter(engine::Text& counter, engine::Tween& punch) {
    punch.Kill();
    engine::Transform& transform = counter.GetGameObject().GetTransform();
    // A killed punch leaves the scale wherever it was at that moment. The new one swings around
    // its starting scale, so that has to be 1 again first.
    transform.SetLocalScale({1, 1, 1});
    punch = engine::Tween::PunchScale(transform, {kCounterPunch, kCounterPunch, 0},
                                      kCounterPunchTime, 1, 1);
}

// Shared by both offers. Once the offer was taken foreverTimes times, the word for "forever"
// replaces the number, whatever is left. With a limit of 3, taken 2 and left 5, it shows 5; at
// taken 3 it shows the word. Below the limit, nothing left hides the counter. Each branch sets the
// font size, since the other may have run before.
void UI_Menu::UpdateCounter(engine::Text& counter, Eu_FX takenKey, int foreverTimes,
                            Eu_FX leftKey) {
    SaveData& save = *SaveData::Instance();
    if (save.GetInt(takenKey) >= foreverTimes) {
        counter.GetGameObject().SetActive(true);
        counter.text = LanguageManager::Instance()->GetString(Eu_TextID::forever);
        counter.fontSize = kForeverFontSize;
        return;
    }
    const int left = save.GetInt(leftKey);
    counter.GetGameObject().SetActive(left > 0);
    counter.text = std::to_string(left);
    counter.fontSize = kCounterFontSize;
}

void UI_Menu::UpdateDouYinSideBarRedPoint() {
    obj_sideBarRedPoint->SetActive(
        SaveData::Instance()->GetString(Eu_FX::RedPoint_DOUYINSideBar).empty());
}

// In the TeachUpgrade state the hand is left alone, and in None the start delay has yet to make
// its first choice.
void UI_Menu::OnEquipSkillChange() {
    UpdateSkill();
    if (eu_MenuFingerState == Eu_MenuFingerState::TeachEquip ||
        eu_MenuFingerState == Eu_MenuFingerState::TeachStartGame) {
        ChoseTeach();
    }
}

void UI_Menu::OnAtkLvChange() {
    UpdateUpgradeBtn();
    // The hand may point at an upgrade that has just been bought, so the choice is made again.
    // While the state is None this is skipped, which keeps the hand from appearing before its
    // start delay is over.
    if (eu_MenuFingerState == Eu_MenuFingerState::TeachUpgrade) ChoseTeach();
}

// A skill level can change what is unlocked, so the layout is recomputed as well. The skill data
// is reloaded before the grid and the buttons are redrawn from it.
void UI_Menu::OnSkillLvChange() {
    UpdateLayout();
    SkillManager::Instance()->LoadSkillInfo(false);
    UpdateSkill();
    UpdateUpgradeBtn();
    if (eu_MenuFingerState == Eu_MenuFingerState::TeachUpgrade) ChoseTeach();
}

// The window's own translation has run by now (it listens from its set-up on); what the code
// wrote is written again in the new language.
void UI_Menu::OnLanguageChange() {
    UpdateUpgradeBtn();
    UpdateLevel();
    UpdateSkill();
    UpdateBuffAutoShoot(false);
    UpdateFastGem(false);
}

// The keys are the names of the button objects, so renaming one in the prefab also means changing
// its branch here. A key without a branch is ignored.
void UI_Menu::OnButtonClick(const std::string& btnKey) {
    if (btnKey == "btn_play") {
        OnPlay();
    } else if (btnKey == "btn_lan") {
        SetFingerModelVisable(false);
        UI_Language::Show();
    } else if (btnKey == "btn_book") {
        UI_Book::Show();
        if (isRedPointEnable_NewEnemy) ClearBookRedPoint();
    } else if (btnKey == "btn_moreArrow") {
        if (OnOfferButton(Eu_FX::RedPoint_AutoShootShowed, Eu_FX::AutoShootEnableTimes,
                          ConfigManager::Instance()->AutoShoot_ForverUnlockTimes(),
                          isRedPointEnable_AutoShoot, *obj_autoShootRedPoint)) {
            UI_AutoShoot::Show();
        }
    } else if (btnKey == "btn_fastGem") {
        if (OnOfferButton(Eu_FX::RedPoint_FastGemShowed, Eu_FX::UnlockMagicGemADWtachedTimes,
                          ConfigManager::Instance()->FastGem_ForverUnlockTimes(),
                          isRedPointEnable_FastGem, *obj_fastGemRedPoint)) {
            UI_ADMoreMagicGem::Show();
        }
    }
}

void UI_Menu::OnPlay() {
    // A tap while a stage is already running is reported and dropped, so Start is not called a
    // second time.
    if (BattleStage::Running()) {
        MarkReport::Send(kPlayWhileRunning);
        return;
    }
    HideFinger();
    BattleStage::Instance()->Start();
}

// An offer taken for good only clears its red dot; otherwise its window is due.
bool UI_Menu::OnOfferButton(Eu_FX redPointKey, Eu_FX takenKey, int foreverTimes, bool& redPoint,
                            engine::GameObject& dot) {
    SaveData& save = *SaveData::Instance();
    if (redPoint) {
        save.SetString(redPointKey, "1");
        redPoint = false;
        dot.SetActive(false);
    }
    // The dot is cleared before this test, so even an offer already taken for good loses it on the
    // first tap. The hand is hidden only if a window will really open, because that window's
    // closing is what brings it back.
    if (save.GetInt(takenKey) >= foreverTimes) return false;
    SetFingerModelVisable(false);
    return true;
}

void UI_Menu::FingerStart() {
    // The wait grows by kFingerStepPerLevel for each level past kFingerFirstLevel: three levels
    // past it give three steps, until kLongestFingerInterval caps it. Lower levels would come out
    // negative and are held at 0, so beginners see the hand without this extra wait.
    fingerInterval = std::clamp(static_cast<float>(level - kFingerFirstLevel) * kFingerStepPerLevel,
                                0.0f, kLongestFingerInterval);
    eu_MenuFingerState = Eu_MenuFingerState::None;
    HideFinger();
    // The dialogs that hide the hand show it again as they close; a new visit never inherits
    // a hidden hand from one that went away another way.
    SetFingerModelVisable(true);
    // Not kept: a close does not stop it, and it chooses afresh on the next visit's open.
    engine::Sequence::Create().AppendInterval(kFingerStartDelay).AppendCallback([this] {
        // Closing and reopening within the delay leaves two of these timers running. The later one
        // just replaces the earlier choice, since ChoseTeach first kills the pending sequence.
        if (UIState == UIState::Showing) ChoseTeach();
    });
}

// Clears the previous hand and its timer, then asks the configuration which step is worth
// advising: an upgrade or, if there is none, the play button. The state it stores tells the event
// handlers whether their change calls for a new choice.
void UI_Menu::ChoseTeach() {
    HideFinger();
    fingerSequence.Kill();
    switch (ConfigManager::Instance()->ChcekUpgrade()) {
    case ConfigManager::kNoUpgrade:
        eu_MenuFingerState = Eu_MenuFingerState::TeachStartGame;
        PointFingerAfterInterval(*btn_play);
        break;
    case ConfigManager::kAtkUpgrade:
        eu_MenuFingerState = Eu_MenuFingerState::TeachUpgrade;
        PointFingerAfterInterval(uiItem_UpgradeBtnAtk->GetGameObject());
        break;
    case ConfigManager::kMagicUpgrade:
        eu_MenuFingerState = Eu_MenuFingerState::TeachUpgrade;
        PointFingerAfterInterval(uiItem_UpgradeBtnSkill->GetGameObject());
        break;
    // Any other answer shows no hand but still counts as TeachUpgrade, so the next level change
    // chooses again.
    default:
        eu_MenuFingerState = Eu_MenuFingerState::TeachUpgrade;
        break;
    }
}

// The target is captured by reference and used only after the wait, so it must live as long as the
// window, as its own buttons do. The sequence is kept so that a new choice or a close can cancel
// it.
void UI_Menu::PointFingerAfterInterval(engine::GameObject& target) {
    fingerSequence =
        engine::Sequence::Create().AppendInterval(fingerInterval).AppendCallback([this, &target] {
            teachFinger->Show(fingerInterval, target.GetTransform());
        });
}

void UI_Menu::HideFinger() {
    teachFinger->Hide();
}

// Switches only the hand's look. The state and a waiting fingerSequence carry on, which lets a
// dialog cover the menu without a new choice afterwards.
void UI_Menu::SetFingerModelVisable(bool visible) {
    teachFinger->SetModelVisable(visible);
}

// Lets other windows show or hide the hand without holding the menu; if there is no menu, the call
// does nothing.
void UI_Menu::SetMenuFingerModelVisable(bool visible) {
    if (UI_Menu* menu = Instance()) menu->SetFingerModelVisable(visible);
}

// Null unless the hand's object is active and has a target; a target alone does not count as
// pointing.
const engine::GameObject* UI_Menu::FingerTarget() const {
    const engine::Transform* target = teachFinger->Target();
    return tran_techFinger->ActiveSelf() && target ? &target->GetGameObject() : nullptr;
}

// The references from this and the next two getters are valid only after set-up, which fills the
// pointers behind them.
UIItem_UpgradeBtn& UI_Menu::UpgradeBtn(bool isAtk) const {
    return isAtk ? *uiItem_UpgradeBtnAtk : *uiItem_UpgradeBtnSkill;
}

engine::GameObject& UI_Menu::PlayButton() const {
    return *btn_play;
}

engine::GameObject& UI_Menu::OfferButton(bool isAutoShoot) const {
    return isAutoShoot ? *btn_moreArrow : *btn_fastGem;
}

} // namespace td
