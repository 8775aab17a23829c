/*
 * Turns a request for a rewarded video into one verdict for the caller. ReAD_Show leads through
 * ShowIfReady to StartAD, or straight to ReAD_ShowEnd when nothing can be shown; the install's
 * first request passes through WaitFirstAD before that. The reports of a showing come back through
 * DeferReport to ADReport, which weighs them against the flags and the time mark set by StartAD.
 * The coroutines are static and look the manager up again after waiting, so they never touch one
 * that has gone.
 */
#include "services/ADManager.h"

#include "analytics/AnalysisManager.h"
#include "core/CoroutineManager.h"
#include "core/MarkReport.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "services/ADInterface.h"
#include "services/OddsManager.h"
#include "ui/UILayer.h"

#include <fmt/format.h>

#include <optional>

namespace td {

namespace {

constexpr const char* kPlayingTwice =
    "ADManager.ReAD_Show, try to play AD while isADPlaying is true";

bool IsOffline() {
    return engine::Application::Instance()->InternetReachability() ==
           engine::NetworkReachability::NotReachable;
}

void RecordResult(int ADID, Eu_PlayADState state) {
    if (AnalysisManager* analytics = AnalysisManager::Instance())
        analytics->OnADResult(ADID, state);
}

} // namespace

ADManager::ADManager(Setup pSetup)
    : setup(std::move(pSetup)) {
    if (SaveData::Instance()->GetInt(Eu_FX::PermissionRequested) == 1) SetUpInterface();
}

ADManager::~ADManager() {
    // A manager that goes while a video starts gives input back itself, since no report can reach
    // it any more; the UI layer may have gone first.
    if (isADPlaying && UILayer::Instance()) UILayer::Instance()->InputBlock_Disable(inputBlockID);
}

// Reports are handled a moment later on the game's own pace, never inside the interface's call.
void ADManager::SetUpInterface() {
    adInterface = &setup.getADInterface();
    // The lambda captures nothing, so it stays valid even if the interface keeps it longer than
    // the manager lives.
    adInterface->Init([](Eu_ADShowReport report) {
        CoroutineManager::Instance()->StartCoroutine(DeferReport(report));
    });
}

Eu_ADState ADManager::ReAD_GetState() {
    if (IsOffline()) return Eu_ADState::NoNet;
    return adInterface ? adInterface->GetRewardADState() : Eu_ADState::NoAD;
}

void ADManager::ReAD_Show(Eu_ADType eu_ADType, ResultCallback callback, int pTipsOffset) {
    // The caller is answered through its own parameter and nothing is stored, so the request under
    // way keeps its callback, purpose and tip offset.
    if (isADPlaying) {
        MarkReport::Send(kPlayingTwice);
        if (callback) callback(Eu_ADResult::Playing);
        return;
    }
    reADShowCallback = std::move(callback);
    cur_ADType = eu_ADType;
    tipsOffset = pTipsOffset;
    if (CheckHadPermissionReq_ReqIfNotYet()) {
        ShowIfReady();
        return;
    }
    // The install's first request waits for the ad interface the permission step brings, and
    // for its first video, as long as a starting video may take, rather than answer "no ad".
    isADPlaying = true;
    inputBlockID =
        UILayer::Instance()->InputBlock_Enable(kInputBlockTime, true, kLoadingIconPosY, nullptr);
    CoroutineManager::Instance()->StartCoroutine(WaitFirstAD(kInputBlockTime));
}

// Ends at the first stored video or after `patience` seconds, whichever comes first. Of 10 s,
// about 2 pass before the interface is set up, which leaves some 8 for a video. When time runs
// out, ShowIfReady still gives the answer.
engine::Routine ADManager::WaitFirstAD(float patience) {
    const double giveUpAt = engine::Time::TimeSinceStart() + patience;
    co_await engine::WaitUntil{[giveUpAt] {
        const ADManager* manager = Instance();
        return !manager || engine::Time::TimeSinceStart() >= giveUpAt ||
               (manager->adInterface &&
                manager->adInterface->GetRewardADState() == Eu_ADState::HaveAD);
    }};
    ADManager* manager = Instance();
    if (!manager) co_return;
    // The block is released before ShowIfReady, because StartAD takes a new one and overwrites
    // inputBlockID; the other way round, the first block's ID would be lost.
    manager->EndInputBlock();
    manager->ShowIfReady();
}

void ADManager::ShowIfReady() {
    switch (ReAD_GetState()) {
    // HaveAD can only come from an existing interface, so StartAD uses adInterface without a
    // check.
    case Eu_ADState::HaveAD:
        StartAD();
        break;
    case Eu_ADState::NoNet:
        ReAD_ShowEnd(Eu_ADResult::NoNet);
        break;
    default:
        ReAD_ShowEnd(Eu_ADResult::NoAD);
        break;
    }
}

void ADManager::StartAD() {
    // Mark, number and flags are set before the interface is called, since ADReport judges the
    // showing by them. The watching time runs from here, not from the Shown report.
    adStartTimeMark = engine::Time::MillisecondsSinceStart();
    ADID = SaveData::Instance()->OperateInt(Eu_FX::ADID, 1);
    isADShown = false;
    isADResultOut = false;
    isADPlaying = true;
    inputBlockID =
        UILayer::Instance()->InputBlock_Enable(kInputBlockTime, true, kLoadingIconPosY, nullptr);
    adInterface->ShowRewardAD(ADID, cur_ADType);
}

bool ADManager::CheckHadPermissionReq_ReqIfNotYet() {
    SaveData& save = *SaveData::Instance();
    if (save.GetInt(Eu_FX::PermissionRequested) != 0) return true;
    // Saved before the coroutine starts, so a second call during its wait returns true and asks
    // for nothing again. Only the call that makes the request returns false.
    save.SetInt(Eu_FX::PermissionRequested, 1);
    CoroutineManager::Instance()->StartCoroutine(WaitPermissionsRequest());
    return false;
}

// Nothing waits for the player's answer: the networks do what the device lets them.
engine::Routine ADManager::WaitPermissionsRequest() {
    Platform::Instance()->GetPermissions().Request({kPermissions.begin(), kPermissions.end()});
    co_await engine::WaitSeconds{kPermissionWait};
    // The check keeps an interface that is already there from being initialised a second time.
    if (ADManager* manager = Instance(); manager && !manager->adInterface) {
        manager->SetUpInterface();
    }
}

engine::Routine ADManager::DeferReport(Eu_ADShowReport report) {
    co_await engine::WaitSeconds{kReportDelay};
    co_await engine::WaitEndOfFrame{};
    if (ADManager* manager = Instance()) manager->ADReport(report);
}

void ADManager::ADReport(Eu_ADShowReport report) {
    engine::Log::Message(fmt::format("ADManager.ADReport {0}", ADShowReportName(report)));
    // The first report of whatever kind frees input and clears isADPlaying, so the flag covers a
    // video's start, not its whole length.
    EndInputBlock();
    std::optional<Eu_ADResult> verdict;
    switch (report) {
    case Eu_ADShowReport::Shown:
        isADShown = true;
        break;
    case Eu_ADShowReport::Sucess:
        // A success counts only after a Shown report and at least 10,000 ms after StartAD. For a
        // start at 50,000 ms, a success at 58,000 gives TimeTooShort and one at 60,000 gives
        // Sucess.
        if (!isADShown) {
            verdict = Eu_ADResult::NoEnterShown;
        } else if (engine::Time::MillisecondsSinceStart() - adStartTimeMark >=
                   kLeastWatchMilliseconds) {
            verdict = Eu_ADResult::Sucess;
        } else {
            verdict = Eu_ADResult::TimeTooShort;
        }
        break;
    case Eu_ADShowReport::Failed:
    // A video that never finished is a failed one, and the window that asked is told so.
    case Eu_ADShowReport::Overtime:
        verdict = Eu_ADResult::Failed;
        break;
    case Eu_ADShowReport::Skip:
        verdict = Eu_ADResult::Skip;
        break;
    case Eu_ADShowReport::Close:
        verdict = Eu_ADResult::CloseWithouResult;
        break;
    }
    // One verdict per showing: a later report neither pays nor records again.
    if (verdict && !isADResultOut) ReAD_ShowEnd(*verdict);
}

void ADManager::EndInputBlock() {
    isADPlaying = false;
    UILayer::Instance()->InputBlock_Disable(inputBlockID);
}

void ADManager::ReAD_ShowEnd(Eu_ADResult result) {
    // Set before the callback runs: a callback that starts another video has StartAD clear the
    // flag, and setting it afterwards would swallow that video's verdict.
    isADResultOut = true;
    switch (result) {
    case Eu_ADResult::NoAD:
        if (AnalysisManager* analytics = AnalysisManager::Instance()) analytics->OnNoAD(cur_ADType);
        ShowTips(Eu_TextID::noADSTips);
        break;
    case Eu_ADResult::NoNet:
        ShowTips(Eu_TextID::networkTips);
        break;
    case Eu_ADResult::WatchTooMuch:
        ShowTips(Eu_TextID::watchTooMuch);
        break;
    case Eu_ADResult::Sucess:
        if (OddsManager* odds = OddsManager::Instance()) odds->OnWatchReADSucess(cur_ADType);
        RecordResult(ADID, Eu_PlayADState::Sucess);
        break;
    case Eu_ADResult::TimeTooShort:
        RecordResult(ADID, Eu_PlayADState::Failed_TimeTooShort);
        ShowTips(Eu_TextID::failedShow);
        break;
    case Eu_ADResult::NoEnterShown:
        RecordResult(ADID, Eu_PlayADState::Failed_NoEnterShowing);
        ShowTips(Eu_TextID::failedShow);
        break;
    case Eu_ADResult::Failed:
        RecordResult(ADID, Eu_PlayADState::Failed);
        ShowTips(Eu_TextID::failedShow);
        break;
    case Eu_ADResult::Skip:
        RecordResult(ADID, Eu_PlayADState::Skip);
        break;
    case Eu_ADResult::CloseWithouResult:
        RecordResult(ADID, Eu_PlayADState::CloseWithouResult);
        break;
    case Eu_ADResult::Playing:
        break;
    }
    // The callback is moved out and the member emptied before the call, so a window may ask for
    // another ad from inside it without losing the new callback. The nullptr is needed because a
    // moved-from std::function has no specified content.
    if (ResultCallback callback = std::move(reADShowCallback)) {
        reADShowCallback = nullptr;
        callback(result);
    }
}

void ADManager::ShowTips(Eu_TextID textID) const {
    // Tips are optional: without showTips the verdict still reaches the caller.
    if (!setup.showTips) return;
    setup.showTips(LanguageManager::Instance()->GetString(textID), tipsOffset);
}

void ADManager::ChangePsl() {
    // The call that makes the permission request flips nothing, and neither does one that comes
    // before the interface is set up.
    if (!CheckHadPermissionReq_ReqIfNotYet() || !adInterface) return;
    SaveData& save = *SaveData::Instance();
    const int enabled = save.GetInt(Eu_FX::IsPslEnable) == 1 ? 0 : 1;
    save.SetInt(Eu_FX::IsPslEnable, enabled);
    adInterface->OnPslChange(enabled == 1);
}

void ADManager::OnStageWinClose() {
    CheckHadPermissionReq_ReqIfNotYet();
}

} // namespace td
