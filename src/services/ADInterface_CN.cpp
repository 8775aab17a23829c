/*
 * Owns the sources of the ad networks, chooses between them for a showing and gathers the log they
 * write. Init claims the instance, connects the bridge's log and then adds the sources in order of
 * preference. A showing compares the best ready unit of each source, tells analytics about the
 * start, flushes the log and hands the stored report callback to the winning source, which reports
 * from then on.
 */
#include "services/ADInterface_CN.h"

#include "analytics/AnalysisManager.h"
#include "core/MarkReport.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "persistence/Deployment.h"
#include "services/ADItem.h"
#include "services/ADSource_KS.h"
#include "services/ADSource_YLH.h"
#include "services/UABridge.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace td {

namespace {

std::vector<ADInput> ADInputsOf(const std::vector<ADUnitSetting>& ladder) {
    std::vector<ADInput> inputs;
    inputs.reserve(ladder.size());
    for (const ADUnitSetting& unit : ladder) inputs.emplace_back(unit.id, unit.price);
    return inputs;
}

} // namespace

// The instance is claimed in Init and not here, so Init has to run before the object serves as the
// singleton.
ADInterface_CN::ADInterface_CN()
    : Singleton(Claim::Later) {}

ADInterface_CN::~ADInterface_CN() = default;

ADInterface_CN& ADInterface_CN::Create() {
    return *engine::Scene::Instance()->CreateObject(kObjectName).AddComponent<ADInterface_CN>();
}

void ADInterface_CN::Init(ReportCallback callback) {
    ClaimInstance();
    adPlayReport = std::move(callback);
    ADLog("main\tADInterface_CN.Init");
    // Connected before the sources are added, so that anything the bridge logs during their set-up
    // is kept too.
    UABridge::Instance()->SetADLog([this](const std::string& text) { ADLog(text); });
    const Deployment& deployment = *Deployment::Instance();
    AddSource(std::make_unique<ADSource_YLH>(ADInputsOf(deployment.YLHADUnits()), *this),
              Eu_ADSourceName::ylh, Eu_UABridgeName::ylh);
    AddSource(std::make_unique<ADSource_KS>(ADInputsOf(deployment.KSADUnits()), *this),
              Eu_ADSourceName::kuaishou, Eu_UABridgeName::kuaishou);
}

void ADInterface_CN::AddSource(std::unique_ptr<ADSource> source, Eu_ADSourceName name,
                               Eu_UABridgeName bridgeName) {
    // The list owns the source before its Init runs. The reference stays good when the list grows,
    // because only the pointers move and the source stays where it is on the heap.
    ADSource& added = *adSourceList.emplace_back(std::move(source));
    added.Init(name, bridgeName);
}

// The networks' timers and listeners reach back into this object, so they go with it; the
// bridge keeps running and must not write to a log that is gone.
void ADInterface_CN::OnDestroy() {
    // Each source is stopped while all of them still exist; only then are they destroyed.
    for (const std::unique_ptr<ADSource>& source : adSourceList) source->Stop();
    adSourceList.clear();
    if (UABridge* bridge = engine::Singleton<UABridge>::Instance()) bridge->SetADLog(nullptr);
    ReleaseInstance();
}

Eu_ADState ADInterface_CN::GetRewardADState() {
    const bool ready = std::ranges::any_of(
        adSourceList, [](const std::unique_ptr<ADSource>& source) { return source->IsReady(); });
    return ready ? Eu_ADState::HaveAD : Eu_ADState::NoAD;
}

ADSource* ADInterface_CN::BestSource() const {
    ADSource* bestADSource = nullptr;
    // Lies below ordinary prices, so a ready unit priced 0 is still chosen over none. A unit
    // priced -999 or less would never be.
    int bestECPM = -999;
    for (const std::unique_ptr<ADSource>& source : adSourceList) {
        const ADItem* best = source->GetBestECPM();
        // Strictly greater, so list order settles a tie: with 50 and 50 the first source stays,
        // with 50 and 51 the second takes over.
        if (best && best->Price > bestECPM) {
            bestECPM = best->Price;
            bestADSource = source.get();
        }
    }
    return bestADSource;
}

void ADInterface_CN::ShowRewardAD(int ADID, Eu_ADType eu_ADType) {
    ADLog("main\tADInterface_CN.ShowRewardAD");
    ADSource* bestADSource = BestSource();
    // With nothing ready the caller hears Failed during this very call, and neither analytics nor
    // the network is told of a start.
    if (!bestADSource) {
        if (adPlayReport) adPlayReport(Eu_ADShowReport::Failed);
        ADLog("main\tADInterface_CN.ShowRewardAD fail, bestADSource is null");
        MarkReport::Send("ADInterface_CN.ShowRewardAD fail, bestADSource is null");
        return;
    }
    const std::string_view sourceName = ADSourceName(bestADSource->eu_ADSourceName);
    // GetBestECPM is not checked for null again, since BestSource returns only a source that has
    // just given a unit.
    ADLog(fmt::format("main\tADInterface_CN.ShowRewardAD sucess, bestECPM {0}, bestADSource {1}",
                      bestADSource->GetBestECPM()->Price, sourceName));
    if (AnalysisManager* analytics = AnalysisManager::Instance()) {
        analytics->OnADStart(ADID, eu_ADType, sourceName);
    }
    SendRecord();
    bestADSource->PlayAD(adPlayReport);
}

void ADInterface_CN::ADLog(std::string_view text) {
    const AnalysisManager* analytics = AnalysisManager::Instance();
    if (analytics && analytics->IsTestDevice)
        engine::Log::Message(fmt::format("TEST_AD_LOG\t{0}", text));
    // The line is stored whether or not there is an analytics manager; being a test device only
    // adds a copy in the engine's log.
    fmt::format_to(std::back_inserter(stringBuilder), "{0}\t{1}\n",
                   engine::Time::LocalNow().ToText(), text);
    ++adLogCount;
    if (adLogCount >= kADLogFlushLines) SendRecord();
}

// Count and text start afresh together. Without an analytics manager the block is dropped, which
// keeps the text from growing past one block.
void ADInterface_CN::SendRecord() {
    adLogCount = 0;
    if (stringBuilder.empty()) return;
    if (AnalysisManager* analytics = AnalysisManager::Instance())
        analytics->ADRecord(stringBuilder);
    stringBuilder.clear();
}

} // namespace td
