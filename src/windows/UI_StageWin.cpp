/*
 * Pays out a won stage, either the plain reward or a wheel's multiplied one. OnOpen resets the
 * visit and lays out one of two faces: an offer with a wheel, or the normal button alone. A tap, a
 * free offer or a finished ad all end in ShowResult, which pays once, writes the money to the save
 * and swaps the choices for the close button. The flags haveAD, isSkipMoneyAD and rewardObtained
 * carry the state of the visit between these steps, and OnClose reports a paid offer that was
 * passed over.
 */
#include "windows/UI_StageWin.h"

#include "analytics/AnalysisManager.h"
#include "balance/ConfigManager.h"
#include "core/MarkReport.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ClampedToInt.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "persistence/SaveData.h"
#include "services/ADManager.h"
#include "services/OddsManager.h"
#include "ui/TeachFinger.h"
#include "ui/TopBar.h"
#include "windows/ADOffer.h"
#include "windows/StageResultExit.h"
#include "windows/StoreRating.h"
#include "windows/UIItem_Turnplate.h"
#include "windows/UI_ADMoreMoney.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace td {

namespace {

constexpr float kOfferLeftPadding = 90;
constexpr float kOfferRightPadding = 20;
// Values of the animator's ADState parameter: ShowOffer sets 2, ShowNormalOnly sets 1.
constexpr int kADStateOffer = 2;
constexpr int kADStateNormal = 1;
// Where the parts stand: a free offer has no normal button under it, a paid one has.
constexpr engine::Vector3 kFreeADButtonAt{0, -59, 0};
constexpr engine::Vector3 kFreeTurnplateAt{0, 67, 0};
constexpr engine::Vector3 kPaidADButtonAt{0, -28, 0};
constexpr engine::Vector3 kPaidNormalButtonAt{0, -115, 0};
constexpr engine::Vector3 kPaidTurnplateAt{0, 90, 0};
// What the odds manager's guarantee counter is set to by a free multiplied reward.
constexpr const char* kFreeADBaoDi = "100";

void SetLocalPosition(engine::GameObject& object, engine::Vector3 at) {
    object.GetTransform().SetLocalPosition(at);
}

int NormalReward() {
    return ConfigManager::Instance()->GetNormalRewardWithRandom();
}

// Only the show: the count is how many coins fly, not the sum paid. Without a top bar nothing
// flies, and the payment in the save goes on regardless.
void FlyCoins(const engine::GameObject& from, int coins) {
    if (TopBar* bar = TopBar::Instance()) bar->ShowGetCoin(from.GetTransform().Position(), coins);
}

// Written into the text's own room, so a sum that follows the needle allocates nothing.
void WriteMoney(engine::Text& text, int money) {
    // Sixteen characters hold any int: the longest, "+-2147483648", takes 12, so format_to_n never
    // cuts a sum short.
    std::array<char, 16> digits{};
    const auto written = fmt::format_to_n(digits.data(), digits.size(), "+{0}", money);
    text.text.assign(digits.data(), written.out);
}

} // namespace

void UI_StageWin::UIGetComponent() {
    btn_blackMask = ChildButton("btn_blackMask");
    obj_chose = Child("ShowPart/content/obj_chose");
    btn_ADS = ChildButton("ShowPart/content/obj_chose/btn_ADS");
    obj_adinfo = Child("ShowPart/content/obj_chose/btn_ADS/obj_adinfo");
    txt_moneyADS = ChildComponent<engine::Text>("ShowPart/content/obj_chose/btn_ADS/txt_moneyADS");
    obj_freeAD = Child("ShowPart/content/obj_chose/btn_ADS/obj_freeAD");
    btn_normal = ChildButton("ShowPart/content/obj_chose/btn_normal");
    txt_moneyNormal =
        ChildComponent<engine::Text>("ShowPart/content/obj_chose/btn_normal/txt_moneyNormal");
    obj_result = Child("ShowPart/content/obj_result");
    obj_results = Child("ShowPart/content/obj_result/obj_results");
    obj_resultAD = Child("ShowPart/content/obj_result/obj_results/obj_resultAD");
    txt_resultAD = ChildComponent<engine::Text>(
        "ShowPart/content/obj_result/obj_results/obj_resultAD/txt_resultAD");
    obj_resultNormal = Child("ShowPart/content/obj_result/obj_results/obj_resultNormal");
    txt_resultNormal = ChildComponent<engine::Text>(
        "ShowPart/content/obj_result/obj_results/obj_resultNormal/txt_resultNormal");
    btn_close = ChildButton("ShowPart/content/obj_result/btn_close");
    tran_techFinger = Child("tran_techFinger");
    rewardCaption = Child("ShowPart/content/obj_chose/btn_normal/txt_reward");
    if (!rewardCaption) throw engine::DataError("the window UI_StageWin misses its reward caption");
    if (!btn_blackMask || !obj_chose || !btn_ADS || !obj_adinfo || !txt_moneyADS || !obj_freeAD ||
        !btn_normal || !txt_moneyNormal || !obj_result || !obj_results || !obj_resultAD ||
        !txt_resultAD || !obj_resultNormal || !txt_resultNormal || !btn_close || !tran_techFinger) {
        throw engine::DataError("the window UI_StageWin misses one of its parts");
    }
    // Comes after the null checks, since it reads through tran_techFinger.
    teachFinger = tran_techFinger->GetComponent<TeachFinger>();
    if (!teachFinger) throw engine::DataError("the window UI_StageWin misses its TeachFinger");
}

void UI_StageWin::OnInit() {
    horizontalLayoutGroup = btn_ADS->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>();
    animator = GetGameObject().GetComponent<engine::Animator>();
    // The order fixes the wheel numbers: the entries of turnplateRandomRange are indices into the
    // pool filled here, so 0 is kPuName and 1 is kShuangName.
    const std::array<std::string_view, 2> names = {UIItem_Turnplate::kPuName,
                                                   UIItem_Turnplate::kShuangName};
    for (std::size_t i = 0; i < names.size(); ++i) {
        randomTurnplatePool[i] =
            ChildComponent<UIItem_Turnplate>("ShowPart/content/obj_chose/" + std::string(names[i]));
        if (!randomTurnplatePool[i]) {
            throw engine::DataError("the window UI_StageWin misses the wheel " +
                                    std::string(names[i]));
        }
        randomTurnplatePool[i]->Init();
    }
    if (!horizontalLayoutGroup || !animator) {
        throw engine::DataError(
            "the window UI_StageWin misses its animator or its ad button's row");
    }
    HideTurnplates();
    // Filled here and not in OnOpen, so the turns of the wheels carry on from one win to the next.
    turnplateRandomRange = {0, 1};
    teachFinger->Hide();
}

void UI_StageWin::OnOpen() {
    obj_freeAD->SetActive(false);
    rewardObtained = false;
    isSkipMoneyAD = false;
    // The level is already the next stage's.
    const int level = SaveData::Instance()->GetInt(Eu_FX::Level);
    // Has to be set before ShowNormalOnly, which already starts the finger's wait with it. Level
    // 12 gives (12 - 2) * 0.3 = 3 s; level 1 would give -0.3 and is raised to 0; level 19 would
    // give 5.1 and is cut to 5.
    fingerInterval = std::clamp(static_cast<float>(level - kFingerFirstLevel) * kFingerStepPerLevel,
                                0.0f, kLongestFingerInterval);
    // Stops a wait left over from an earlier opening before a new one can start.
    HideFinger();
    HideTurnplates();
    // Without the odds (before the consent) no win offers a multiplied reward.
    OddsManager* odds = OddsManager::Instance();
    haveAD = odds && odds->GetIsShowMoreMoneyAD();
    // The rate dialog comes over the menu after this window: a paid offer just before it would
    // ask the player for two favours in a row.
    if (haveAD && !ADOffer::IsFree(Eu_FX::FreeAD_MoreMoney) && StoreRating::IsDue()) haveAD = false;
    if (haveAD) {
        ShowOffer();
    } else {
        ShowNormalOnly();
    }
    obj_result->SetActive(false);
    const int normalReward = NormalReward();
    WriteMoney(*txt_resultNormal, normalReward);
    WriteMoney(*txt_moneyNormal, normalReward);
}

void UI_StageWin::HideTurnplates() {
    for (UIItem_Turnplate* wheel : randomTurnplatePool) wheel->GetGameObject().SetActive(false);
}

void UI_StageWin::ShowOffer() {
    const bool free = ADOffer::IsFree(Eu_FX::FreeAD_MoreMoney);
    obj_freeAD->SetActive(free);
    btn_ADS->GetGameObject().SetActive(true);
    obj_adinfo->SetActive(true);
    btn_normal->GetGameObject().SetActive(!free);
    // The wheel stands where the caption would.
    rewardCaption->SetActive(false);
    horizontalLayoutGroup->padding.left = kOfferLeftPadding;
    horizontalLayoutGroup->padding.right = kOfferRightPadding;
    // Update and OnADSClick work on this pointer, so it names the wheel on show. It is kept after
    // the visit, which is why Update also asks haveAD.
    turnplate = &DrawTurnplate();
    turnplate->Show();
    animator->SetInteger("ADState", kADStateOffer);
    if (free) {
        SetLocalPosition(btn_ADS->GetGameObject(), kFreeADButtonAt);
        SetLocalPosition(turnplate->GetGameObject(), kFreeTurnplateAt);
        return;
    }
    // Reached by a paid offer only, as the free one has returned above. It counts as skipped from
    // the start, until PayADReward clears the flag.
    isSkipMoneyAD = true;
    SetLocalPosition(btn_ADS->GetGameObject(), kPaidADButtonAt);
    SetLocalPosition(btn_normal->GetGameObject(), kPaidNormalButtonAt);
    SetLocalPosition(turnplate->GetGameObject(), kPaidTurnplateAt);
}

void UI_StageWin::ShowNormalOnly() {
    btn_normal->GetGameObject().SetActive(true);
    rewardCaption->SetActive(true);
    // Back to the parent's origin: an earlier paid offer may have left the button at
    // kPaidNormalButtonAt.
    SetLocalPosition(btn_normal->GetGameObject(), {});
    animator->SetInteger("ADState", kADStateNormal);
    btn_ADS->GetGameObject().SetActive(false);
    // The finger points here only when there is no choice to make; while an offer stands, it waits
    // for the close button of the result.
    PointFingerLater(btn_normal->GetGameObject());
}

// The two wheels take turns in a random order: neither comes twice before the other has come.
UIItem_Turnplate& UI_StageWin::DrawTurnplate() {
    // With {0, 1}, drawing entry 0 shows wheel 0 and leaves {1}; the next draw has to take wheel 1
    // and then refills the pair. Across a refill the same wheel can come twice running, as in 0,
    // 1, 1, 0.
    const int entry =
        engine::Random::Instance()->Range(0, static_cast<int>(turnplateRandomRange.size()));
    const int wheel = turnplateRandomRange[static_cast<std::size_t>(entry)];
    turnplateRandomRange.erase(turnplateRandomRange.begin() + entry);
    if (turnplateRandomRange.empty()) turnplateRandomRange = {0, 1};
    return *randomTurnplatePool[static_cast<std::size_t>(wheel)];
}

// The offered sum follows the needle as it sweeps.
void UI_StageWin::Update() {
    if (!haveAD || !turnplate) return;
    // The result text is written along with the button's, so it already holds the last sum when
    // ShowResult brings up its panel.
    const int money = turnplate->GetADMoney();
    WriteMoney(*txt_moneyADS, money);
    WriteMoney(*txt_resultAD, money);
}

void UI_StageWin::OnClose() {
    // True only for a paid offer whose reward was not paid out, so taking the normal reward counts
    // as a skip and a free offer never does.
    if (!isSkipMoneyAD) return;
    if (OddsManager* odds = OddsManager::Instance()) odds->OnSkipReAD(Eu_ADType::MoreMoney);
}

void UI_StageWin::OnButtonClick(const std::string& btnKey) {
    // The two reward buttons are taken in any window state, since rewardObtained stops a second
    // payment. The close button has no such flag and relies on the state instead, so that a second
    // tap during the closing does not leave the stage twice.
    if (btnKey == "btn_ADS") {
        OnADSClick();
    } else if (btnKey == "btn_normal") {
        ShowResult(false);
    } else if (btnKey == "btn_close" && UIState == td::UIState::Showing) {
        OnCloseClick();
    }
}

void UI_StageWin::OnCloseClick() {
    if (ADManager* ads = ADManager::Instance()) ads->OnStageWinClose();
    AnimationClose();
    HideFinger();
    if (StageResultExit* exit = StageResultExit::Instance()) exit->Leave();
}

void UI_StageWin::OnADSClick() {
    if (!turnplate) return;
    // The needle has to stand still before anything reads it: the dialog is given its rate below,
    // and PayADReward later asks the same wheel for the sum.
    turnplate->PausePlate();
    SaveData& save = *SaveData::Instance();
    // Holds a plain pointer to this window, which therefore has to outlive the ad or dialog that
    // answers through it.
    const auto onResult = [this](Eu_ADResult result) { OnADResult(result); };
    // A free reward is tried first and needs neither ad nor dialog. Otherwise the dialog comes
    // before the ad, unless the save says it is no longer wanted; both report back to OnADResult.
    if (ADOffer::TakeFree(Eu_FX::FreeAD_MoreMoney)) {
        save.SetString(Eu_FX::BaoDi_MoreMoneyAD, kFreeADBaoDi);
        ShowResult(true);
    } else if (save.GetInt(Eu_FX::DoNotTipsMoreMoney) == 1) {
        ADOffer::Play(Eu_ADType::MoreMoney, onResult, kTipsOffset);
    } else if (UI_ADMoreMoney* dialog = UI_ADMoreMoney::Show()) {
        dialog->SetData(turnplate->GetRate(), onResult);
    }
}

// A failed or refused ad leaves the needle where it stopped and both choices open.
void UI_StageWin::OnADResult(Eu_ADResult result) {
    if (result == Eu_ADResult::Sucess) ShowResult(true);
}

void UI_StageWin::ShowResult(bool isADResult) {
    if (rewardObtained) {
        MarkReport::Send("重复领取奖励");
        return;
    }
    // Set before any money moves, so an ad result that arrives after the normal reward was taken,
    // or a second tap, ends in the check above.
    rewardObtained = true;
    HideTurnplates();
    const int normalReward = NormalReward();
    if (isADResult) {
        PayADReward(normalReward);
    } else {
        PayNormalReward(normalReward);
    }
    // Has to come before PointFingerLater: it drops a wait that may still aim at the normal
    // button, which is switched off below.
    HideFinger();
    obj_result->SetActive(true);
    btn_ADS->GetGameObject().SetActive(false);
    btn_normal->GetGameObject().SetActive(false);
    PointFingerLater(btn_close->GetGameObject());
}

void UI_StageWin::HideFinger() {
    teachFinger->Hide();
    fingerSeq.Kill();
}

void UI_StageWin::PointFingerLater(engine::GameObject& target) {
    // An interval of 3 s brings the finger after 3 + 1 = 4 s, and the same 3 s is then handed to
    // it. The target is held by reference, so it must be a part that lives as long as the window.
    fingerSeq = engine::Sequence::Create()
                    .AppendInterval(fingerInterval + kFingerStartDelay)
                    .AppendCallback([this, &target] {
                        teachFinger->Show(fingerInterval, target.GetTransform());
                    });
}

void UI_StageWin::PayADReward(int normalReward) {
    // The offer was taken, so OnClose must not report it as skipped.
    isSkipMoneyAD = false;
    obj_resultAD->SetActive(true);
    obj_resultNormal->SetActive(false);
    FlyCoins(*obj_resultAD, kADCoins);
    // OnADResult can be called from outside without a wheel drawn; the normal reward is then paid.
    const int reward = turnplate ? turnplate->GetADMoney() : normalReward;
    // Multiplied in 64 bits and then clamped, so a large reward cannot overflow the int. With a
    // highest bonus of 5 and a normal reward of 100 the limit is 500: a sum of 600 is reported,
    // and 500 is paid.
    const int most = engine::ClampedToInt(
        std::int64_t{ConfigManager::Instance()->GetADRewardMaxBonus()} * normalReward);
    if (reward > most && !overpaymentReported) {
        overpaymentReported = true;
        if (AnalysisManager* analytics = AnalysisManager::Instance()) {
            analytics->SendMsg_MarkByEventName(
                "获得了比预期多的奖励", fmt::format("reward:{0},maxMoney:{1}", reward, most));
        }
    }
    SaveData& save = *SaveData::Instance();
    save.OperateInt(Eu_FX::Money, std::min(reward, most));
    SetLocalPosition(*obj_resultAD, {});
    // Free multiplied rewards raise this too, as they are paid through the same path as a watched
    // ad.
    save.OperateInt(Eu_FX::ExpectMaxLevel, ConfigManager::WatchADUpgradeTimes);
}

// Leaves isSkipMoneyAD alone: if a paid offer stood beside this button, OnClose still has to
// report it.
void UI_StageWin::PayNormalReward(int normalReward) {
    obj_resultAD->SetActive(false);
    obj_resultNormal->SetActive(true);
    FlyCoins(*obj_resultNormal, kNormalCoins);
    SaveData::Instance()->OperateInt(Eu_FX::Money, normalReward);
}

} // namespace td
