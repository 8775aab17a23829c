/*
 * Starts one ad network through its plug-in and keeps videos loaded from a ladder of units. Init
 * builds the units, listens for plug-in messages and calls InitSDK; a successful answer arriving
 * in FromAndroid leads to the first LoadAD. From there LoadResult moves loadIndex and either sets
 * the timer for the next load or lets loading rest. PlayAD shows a stored unit and picks the index
 * for the load after it. Init has to run before loading or playing, and Stop before destruction,
 * since Stop is what unregisters the listener.
 */
#include "services/ADSource.h"

#include "analytics/AnalysisManager.h"
#include "core/EventManager.h"
#include "core/MarkReport.h"
#include "engine/Application.h"
#include "services/ADInterface_CN.h"
#include "services/ADItem.h"
#include "services/UABridge.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

// Loaded counts here although it cannot be shown yet: the loading steps weigh both states, while
// GetBestECPM takes Cached alone.
bool IsReadyState(Eu_ADItemState state) {
    return state == Eu_ADItemState::Loaded || state == Eu_ADItemState::Cached;
}

} // namespace

ADSource::ADSource(std::vector<ADInput> inputs, ADInterface_CN& adInterface)
    : host(adInterface)
    , delays(adInterface.GetGameObject())
    , inputList(std::move(inputs)) {}

// Defined here, where ADItem is a complete type, because the unique_ptr elements need that to
// delete their units.
ADSource::~ADSource() = default;

// The units are made here and not in the constructor, because MakeItem is pure virtual and a base
// constructor cannot reach the derived one. A unit's index is its place in the list, from 0.
void ADSource::Init(Eu_ADSourceName name, Eu_UABridgeName bridgeName) {
    eu_ADSourceName = name;
    eu_UABridgeName = bridgeName;
    eu_UABridgeNameStr = UABridgeName(bridgeName);
    for (const ADInput& input : inputList) {
        std::unique_ptr<ADItem>& item = adItemList.emplace_back(MakeItem());
        item->Init(static_cast<int>(adItemList.size()) - 1, *this, input);
    }
    inputList.clear();
    inputList.shrink_to_fit();
    // Listening starts before InitSDK so that the plug-in's answer is not missed.
    // eu_UABridgeNameStr must be set by now, as FromAndroid filters by it.
    EventManager<std::vector<std::string>>::Instance()->Registe(Eu_Event::OnUABridgeEvent,
                                                                {this, &ADSource::FromAndroid});
    listening = true;
    InitSDK();
}

void ADSource::Stop() {
    // The flag lets Stop run twice, or without Init, and still unregister no more than once.
    if (listening) {
        EventManager<std::vector<std::string>>::Instance()->UnRegiste(
            Eu_Event::OnUABridgeEvent, {this, &ADSource::FromAndroid});
        listening = false;
    }
    ADDelays::Cancel(delayLoadID);
    ADDelays::Cancel(delayInitID);
    ADDelays::Cancel(initOvertimeCheckID);
    for (const std::unique_ptr<ADItem>& item : adItemList) item->Stop();
}

void ADSource::ADLog(std::string_view text) const {
    host.ADLog(fmt::format("{0}\t{1}", ADSourceName(eu_ADSourceName), text));
}

// -- Start-up --

void ADSource::InitSDK() {
    // Being offline is not a refusal: the start-up is tried again after 5 s each time, and
    // iniFailTimes stays as it is.
    if (engine::Application::Instance()->InternetReachability() ==
        engine::NetworkReachability::NotReachable) {
        delays.Restart(delayInitID, static_cast<float>(iniRetryTime), [this] { InitSDK(); });
        return;
    }
    ADLog("init start");
    UABridge::Instance()->ToAndroid(eu_UABridgeName, "AD_Init", "");
    // An unanswered start-up is only reported: the network stays silent until the next run.
    delays.Restart(initOvertimeCheckID, kInitOvertime,
                   [this] { MarkReport::Send(fmt::format("{0} Init over time", MarkName())); });
}

void ADSource::FromAndroid(const std::vector<std::string>& fields) {
    // Part 0 is the plug-in, part 1 the event, part 2 its result: a shorter message says nothing.
    if (fields.size() < 3 || fields[0] != eu_UABridgeNameStr) return;
    if (fields[1] == InitResultEvent()) OnInitResult(fields);
}

void ADSource::OnInitResult(const std::vector<std::string>& fields) {
    // An answer of either kind ends the wait that would report an overtime.
    ADDelays::Cancel(initOvertimeCheckID);
    if (fields[2] == "1") {
        OnInitSucess();
    } else if (fields[2] == "0") {
        OnInitFail(fields);
    }
}

void ADSource::OnInitSucess() {
    // A network may confirm its start-up again; loading has started already.
    if (isInitSucess) return;
    isInitSucess = true;
    ADLog("init success");
    if (AnalysisManager* analytics = AnalysisManager::Instance()) {
        analytics->OnADSDKInitSucess(eu_UABridgeNameStr);
    }
    DelayLoadAD(kFirstLoadDelay);
}

void ADSource::OnInitFail(const std::vector<std::string>& fields) {
    // The wait is worked out before the count goes up, so the first refusal waits 5 s and the
    // second 10 s.
    delays.Restart(delayInitID, InitRetryTime(), [this] { InitSDK(); });
    const std::string reason = fields.size() > 3 ? fields[3] : "noReason";
    ADLog("init fail, " + reason);
    MarkReport::Send(fmt::format("{0} init fail, {1}", MarkName(), reason));
    ++iniFailTimes;
}

// 5 s doubled for every refusal before, up to five minutes; the doubling stops there, so the
// count of refusals can grow without the wait overflowing.
float ADSource::InitRetryTime() const {
    int wait = iniRetryTime;
    // With iniFailTimes at 5 the wait is 160 s; at 6 it reaches 320, which is cut to 300.
    for (int doubled = 0; doubled < iniFailTimes && wait < kMaxInitRetryTime; ++doubled) wait *= 2;
    return static_cast<float>(std::min(wait, kMaxInitRetryTime));
}

// -- The waterfall --

void ADSource::LoadAD() {
    // Loads must not overlap, because LoadResult is told only success or failure and not which
    // unit it concerns.
    if (isLoading) {
        const char* const text = "ADSource.LoadAD, error, isLoading is true";
        ADLog(text);
        MarkReport::Send(text);
        return;
    }
    isLoading = true;
    // Drops a load still due, in case this call did not come from the timer.
    ADDelays::Cancel(delayLoadID);
    ADItem& item = *adItemList[static_cast<std::size_t>(loadIndex)];
    ADLog(fmt::format("load ad start, loadIndex {0}, price {1}, adid {2}", loadIndex, item.Price,
                      item.ADID));
    item.AD_Load([this](bool loaded) { LoadResult(loaded); });
}

void ADSource::LoadResult(bool success) {
    isLoading = false;
    const int readyCount = ReadyCount();
    if (success) {
        OnLoadSuccess(readyCount);
    } else {
        OnLoadFail(readyCount);
    }
}

// Climbs four rungs towards the better prices: from index 10 to 6, from 2 to 0. With maxADCache
// units ready, or at index 0, no timer is set and loading rests, even if unit 0 is the only one
// ready.
void ADSource::OnLoadSuccess(int readyCount) {
    allFailTimes = 0;
    if (readyCount >= maxADCache) {
        loadIndex = std::max(0, loadIndex + indexChange_onLoadSuccess);
        ADLog(fmt::format("load ad sucess, Index {0} loaded, stop load", readyCount));
    } else if (loadIndex > 0) {
        loadIndex = std::max(0, loadIndex + indexChange_onLoadSuccess);
        ADLog(fmt::format("load ad sucess, next load start from index {0} in {1}s", loadIndex,
                          loadSucessRetryTime));
        DelayLoadAD(loadSucessRetryTime);
    } else {
        ADLog("load ad sucess, Index 0 loaded, stop load");
    }
}

// With 28 units the last index is 27, and a failure there starts again from 24 after a longer
// wait. Elsewhere the step is 5 with nothing ready, cut off at the last index (25 becomes 27), or
// 1 with something ready.
void ADSource::OnLoadFail(int readyCount) {
    const int lastIndex = static_cast<int>(adItemList.size()) - 1;
    if (loadIndex == lastIndex) {
        BackOff(std::max(0, lastIndex + 1 + indexChange_onAllFail),
                "load ad fail, all load fail, next load start from index {0} in {1}s");
        return;
    }
    const int step = readyCount == 0 ? indexChange_onFailNoCache : indexChange_onFailOneCache;
    loadIndex = std::min(lastIndex, loadIndex + step);
    // A ready unit needs no load, so stepping onto one ends the run: from 10 onto a ready 11, the
    // next run starts at 7.
    if (IsReadyState(adItemList[static_cast<std::size_t>(loadIndex)]->State)) {
        BackOff(std::max(0, loadIndex + indexChange_onAllFail),
                "load ad fail, next ad is loaded, next load start from index {0} in {1}s");
        return;
    }
    ADLog(fmt::format("load ad fail, next load start from index {0} in {1}s", loadIndex,
                      noramlRetryTime));
    DelayLoadAD(noramlRetryTime);
}

void ADSource::BackOff(int nextIndex, const char* text) {
    loadIndex = nextIndex;
    allFailTimes += 1;
    // The first run waits 60 s, the second 120 s, and from the tenth on it is 600 s; a successful
    // load sets the count back to 0.
    const float wait =
        std::min(allFailTimes * static_cast<float>(allFailRertyTime), kMaxAllFailRetryTime);
    // fmt::runtime is needed because the caller chooses the text, which has to use {0} for the
    // index and {1} for the wait.
    ADLog(fmt::format(fmt::runtime(text), loadIndex, wait));
    DelayLoadAD(wait);
}

void ADSource::DelayLoadAD(float time) {
    // Waits for a load share delayLoadID, which is how LoadAD, PlayAD and Stop can cancel the one
    // that is due.
    delays.Restart(delayLoadID, time, [this] { LoadAD(); });
}

int ADSource::ReadyCount() const {
    return static_cast<int>(std::ranges::count_if(
        adItemList, [](const std::unique_ptr<ADItem>& item) { return IsReadyState(item->State); }));
}

// -- Showing --

bool ADSource::IsReady() const {
    return GetBestECPM() != nullptr;
}

ADItem* ADSource::GetBestECPM() const {
    // The ladder runs from the highest price down, so the first stored video pays most.
    const auto best = std::ranges::find_if(adItemList, [](const std::unique_ptr<ADItem>& item) {
        return item->State == Eu_ADItemState::Cached;
    });
    return best == adItemList.end() ? nullptr : best->get();
}

void ADSource::PlayAD(const ADInterface::ReportCallback& callback) {
    ADDelays::Cancel(delayLoadID);
    ADItem* item = GetBestECPM();
    if (!item) {
        MarkReport::Send("ADSource.PlayAD error, adItem is null");
        if (callback) callback(Eu_ADShowReport::Failed);
        return;
    }
    // The next load starts a little above the unit shown, once the showing has ended.
    loadIndex = std::max(0, item->Index + indexChange_onPlayAD);
    ADLog("play ad start, " + item->ADID);
    item->AD_Play(callback);
}

} // namespace td
