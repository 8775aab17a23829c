/*
 * Turns game events, diagnostic marks and fault lines of the log into numbered text records, and
 * hands them to the analytics client or keeps them in the save until it can take them. A record
 * runs from BeginRecord through SendNewData to HandOn, which sends it alone, sends it with the
 * waiting backlog or stores it. Send packs the text for the client, or writes it to the log on a
 * test device. Whether a record may leave depends on the network and isInitialized, while
 * logRecord holds back repeated diagnostics.
 */
#include "analytics/AnalysisManager.h"

#include "core/MarkReport.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Unicode.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"
#include "persistence/Tool_RunTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace td {

namespace {

// AnalyticsLine looks for this same mark before it decodes a payload, so the two must change
// together.
constexpr std::string_view kPayloadHead = "GD";

bool IsFault(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Assert ||
           type == engine::LogType::Exception;
}

bool IsTestDeviceId(const std::array<std::string, 2>& testDeviceIds, const std::string& deviceId) {
    // The array has two slots whether or not both are filled, and a device that reports no
    // identifier would match an empty one.
    if (deviceId.empty()) return false;
    return std::ranges::find(testDeviceIds, deviceId) != testDeviceIds.end();
}

// Appends `text` with the record's two separators turned into "?", so that a free text can
// never split a record or a batch.
void AppendCleaned(std::string& builder, std::string_view text) {
    // Only the part added here is cleaned, since the head already in the builder has separators
    // that must stay. The text "a|b;c" is appended as "a?b?c".
    const std::size_t start = builder.size();
    builder += text;
    std::replace_if(
        builder.begin() + static_cast<std::ptrdiff_t>(start), builder.end(),
        [](char c) { return c == AnalysisBacklog::kSeparator || c == '|'; }, '?');
}

std::string CutForReport(const std::string& text) {
    return engine::Unicode::CutToUnits(text, AnalysisManager::kLogTextCut);
}

} // namespace

template <class... Params>
void AnalysisManager::Record(std::string_view eventName, const Params&... params) {
    std::string builder = BeginRecord(eventName);
    (fmt::format_to(std::back_inserter(builder), "|{}", params), ...);
    SendNewData(std::move(builder));
}

AnalysisManager::AnalysisManager(Setup setup)
    : save(*SaveData::Instance()) {
    if (engine::Log* log = engine::Log::Instance()) {
        logToken =
            log->Observe([this](const std::string& message, const std::string& trace,
                                engine::LogType type) { OnLogMessage(message, trace, type); });
    }
    MarkReport::SetSink([this](std::string_view text) { SendMsg_MarkByData(text); });
    saveData.emplace(save);
    const engine::Application& device = *engine::Application::Instance();
    // isInitialized is still false here, so even with a network this record goes to the backlog
    // and leaves later.
    if (save.GetString(Eu_FX::firstOpen).empty()) {
        save.SetString(Eu_FX::firstOpen, "1");
        Record("onFirstOpenGame", engine::SystemLanguageName(device.SystemLanguage()),
               device.ScreenWidth(), device.ScreenHeight(),
               TestVerName(TestVer::Instance()->Version));
    }
    // Returning here leaves analysisInterface unset, so nothing can reach the outside service.
    // isInitialized is still set, since otherwise HandOn would store each record and Send would
    // not log it.
    if (IsTestDeviceId(setup.testDeviceIds, device.DeviceUniqueIdentifier())) {
        engine::Log::Message("测试模式，不发送分析数据");
        isInitialized = true;
        IsTestDevice = true;
        return;
    }
    // The interface is stored before Init runs because Init may call the ready callback before it
    // returns, and that callback can send the backlog through analysisInterface at once.
    if (setup.makeInterface) analysisInterface = setup.makeInterface();
    if (analysisInterface) analysisInterface->Init([this] { OnInitializComplete(); });
}

// The log observer and the mark sink both hold this object's address, so both are taken off before
// its members go.
AnalysisManager::~AnalysisManager() {
    MarkReport::ClearSink();
    if (engine::Log* log = engine::Log::Instance()) log->StopObserving(logToken);
}

void AnalysisManager::OnInitializComplete() {
    isInitialized = true;
    if (!saveData->IsEmpty() && IsNetworkReachable()) SendBacklog();
}

// -- Records --

void AnalysisManager::OnOpenGame(std::string_view data) {
    Record("OnOpenGame", data);
}

void AnalysisManager::ShortRestart() {
    Record("ShortRestart");
}

void AnalysisManager::OnStageStart(bool isTeachStage) {
    RedPointCheck();
    // Arms the single step of the stage count that OnOpenUIMenu takes when the menu next opens.
    save.SetString(Eu_FX::increaseStageID, "1");
    Record("onStageStart", save.GetInt(Eu_FX::stageID), save.GetInt(Eu_FX::Level),
           save.GetInt(Eu_FX::AtkLv), save.GetInt(Eu_FX::SkillLv), "0",
           save.GetString(Eu_FX::StageSpawnEnemyID), isTeachStage ? "True" : "False");
    useSkillRecord.clear();
    stageStartDateTime = engine::Time::Now();
}

void AnalysisManager::OnStageResult(Eu_StageResult result, float wallHPPercent) {
    // The share is cut to a whole percent, not rounded: 0.756 is recorded as 75. A stage without
    // skill uses leaves the last field empty.
    Record("onStageResult", save.GetInt(Eu_FX::stageID), StageResultName(result),
           static_cast<int>(wallHPPercent * 100), useSkillRecord);
    useSkillRecord.clear();
}

// Uses are joined by "_" and written as seconds,skill, which keeps clear of both record
// separators. Skill 2 after 3.9 seconds and skill 5 after 12 give "3,2_12,5".
void AnalysisManager::OnUseSkill(Eu_SkillName skill) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Time::Now() - stageStartDateTime);
    if (!useSkillRecord.empty()) useSkillRecord += '_';
    fmt::format_to(std::back_inserter(useSkillRecord), "{0},{1}", seconds.count(),
                   static_cast<int>(skill));
}

void AnalysisManager::OnADStart(int adID, Eu_ADType type, std::string_view sourceID) {
    Record("OnADStart", save.GetInt(Eu_FX::stageID), save.GetInt(Eu_FX::Level), adID,
           ADTypeName(type), sourceID);
}

void AnalysisManager::OnADResult(int adID, Eu_PlayADState state) {
    Record("OnADResult", adID, PlayADStateName(state));
}

void AnalysisManager::OnNoAD(Eu_ADType type) {
    const auto now = engine::Time::Now();
    // The mark moves only when a record is made, so an ad missing every second is recorded at 0,
    // 11 and 22 seconds: exactly 10 is still too soon. All ad types share the one mark.
    if (noADMark_ReAD && now - *noADMark_ReAD <= kNoADInterval) return;
    noADMark_ReAD = now;
    Record("OnNoAD", ADTypeName(type));
}

void AnalysisManager::OnADSDKInitSucess(std::string_view data) {
    Record("OnADSDKInitSucess", data);
}

void AnalysisManager::ADRecord(std::string_view data) {
    Record("ADRecord", data);
}

void AnalysisManager::OnUserRate(int star) {
    Record("OnUserRate", star);
}

void AnalysisManager::OnUserVaildRate() {
    Record("OnUserVaildRate");
}

void AnalysisManager::OnApplication(std::string_view type) {
    Record("OnApplication", type);
}

void AnalysisManager::OnOpenUIMenu() {
    if (save.GetString(Eu_FX::increaseStageID) != "1") return;
    save.SetString(Eu_FX::increaseStageID, "0");
    save.OperateInt(Eu_FX::stageID, 1);
}

// Progress beyond what the stages won and the ads watched can explain hints at an edited save.
// It is settled once per install: reported, or found to have run ahead of the check.
void AnalysisManager::RedPointCheck() {
    if (save.GetInt(Eu_FX::IsRedPoint) != 0) return;
    const int atkLv = save.GetInt(Eu_FX::AtkLv);
    const int skillLv = save.GetInt(Eu_FX::SkillLv);
    // With ExpectMaxLevel at 10 the limit is 17. A level of 18 settles the check without a report;
    // at level 15, AtkLv 9 and SkillLv 9 add up to 18 and are reported. A sum of 17 leaves
    // IsRedPoint at 0, so the next stage start checks again.
    const int expected = save.GetInt(Eu_FX::ExpectMaxLevel) + 7;
    const int level = save.GetInt(Eu_FX::Level);
    if (expected < level) {
        save.SetInt(Eu_FX::IsRedPoint, 1);
        return;
    }
    if (atkLv + skillLv <= expected) return;
    save.SetInt(Eu_FX::IsRedPoint, 1);
    SendMsg_MarkByData(fmt::format("玩家可能作弊，{0}，{1}，{2}，{3}，{4}", level, expected, atkLv,
                                   skillLv, save.GetInt(Eu_FX::Money)));
}

// -- Diagnostic messages --

void AnalysisManager::SendMsg_MarkByData(std::string_view data) {
    if (!Remember(data)) return;
    if (IsTestDevice) {
        engine::Log::Error(fmt::format("SendMsg_MarkByData，{0}", data));
        return;
    }
    RecordSendMsg(data);
}

void AnalysisManager::SendMsg_MarkByEventName(std::string_view eventName, std::string_view data) {
    if (!Remember(eventName)) return;
    if (IsTestDevice) {
        engine::Log::Error(fmt::format("SendMsg_MarkByEventName，{0}，{1}", eventName, data));
        return;
    }
    RecordSendMsg(fmt::format("{0}-{1}", eventName, data));
}

void AnalysisManager::OnLogMessage(const std::string& message, const std::string& trace,
                                   engine::LogType type) {
    if (!IsFault(type)) return;
    // Cut separately, a long message cannot crowd out the trace. The cut text is also the key, so
    // faults that differ only past the cut count as one.
    const std::string text = CutForReport(message) + "_" + CutForReport(trace);
    if (Remember(text)) RecordSendMsg(text);
}

bool AnalysisManager::Remember(std::string_view key) {
    if (logRecord.contains(key)) return false;
    if (logRecord.size() >= kMaxLogRecord) {
        if (!hasReportedFullLogRecord) {
            hasReportedFullLogRecord = true;
            engine::Log::Warning(fmt::format(
                "analytics: {0} distinct diagnostics were sent this run; new ones are no "
                "longer kept or sent",
                kMaxLogRecord));
        }
        return false;
    }
    logRecord.emplace(key);
    return true;
}

// -- Building and handing on --

void AnalysisManager::RecordSendMsg(std::string_view text) {
    std::string builder = BeginRecord("SendMsg");
    builder += '|';
    AppendCleaned(builder, text);
    SendNewData(std::move(builder));
}

// The number is taken when the record is built, not when it is sent, so a wait in the backlog does
// not change it. Time parts are not padded: five past nine reads 9:5:0.
std::string AnalysisManager::BeginRecord(std::string_view eventName) {
    std::string builder;
    if (!builderPool.empty()) {
        builder = std::move(builderPool.back());
        builderPool.pop_back();
    }
    const int number = save.OperateInt(Eu_FX::analysisID, 1);
    const engine::DateTime now = engine::Time::LocalNow();
    fmt::format_to(std::back_inserter(builder), "{0}|{1}|{2}/{3}/{4} {5}:{6}:{7}", eventName,
                   number, now.year, now.month, now.day, now.hour, now.minute, now.second);
    return builder;
}

void AnalysisManager::SendNewData(std::string builder) {
    if (builder.find(AnalysisBacklog::kSeparator) != std::string::npos) {
        engine::Log::Error(fmt::format("发送分析数据错误，数据内含有{0}，{1}",
                                       AnalysisBacklog::kSeparator, builder));
    }
    HandOn(builder);
    // BeginRecord appends to whatever the pooled string holds, so the builder has to go back
    // empty.
    builder.clear();
    builderPool.push_back(std::move(builder));
}

// A record that cannot go yet is stored at once. With nothing waiting it is sent alone and kept
// only if Send fails; otherwise it joins the backlog and the whole batch is tried.
void AnalysisManager::HandOn(std::string_view record) {
    if (!IsNetworkUsable()) {
        Keep(record);
        return;
    }
    if (saveData->IsEmpty()) {
        if (!Send(record)) Keep(record);
        return;
    }
    saveData->Append(record);
    SendBacklog();
}

void AnalysisManager::Keep(std::string_view record) {
    saveData->Append(record);
    saveData->Store();
}

// A batch the client refused stays whole in the backlog and in the save, to go out again with
// the next record that finds the network, or at the next start.
void AnalysisManager::SendBacklog() {
    if (Send(saveData->Text())) {
        saveData->Clear();
    } else {
        saveData->Store();
    }
}

bool AnalysisManager::Send(std::string_view text) {
    const std::string encoded = Tool_RunTime::ToFX(Tool_RunTime::Compress(text));
    if (IsTestDevice) {
        engine::Log::Message(fmt::format("发送分析数据，源 {0}", text));
        engine::Log::Message(fmt::format("发送分析数据，加密 {0}", encoded));
        engine::Log::Message(fmt::format("发送分析数据，解密 {0}",
                                         Tool_RunTime::Decompress(Tool_RunTime::FromFX(encoded))));
        return true;
    }
    // Without an interface nothing is lost: false makes the callers keep the text in the backlog.
    if (!analysisInterface) return false;
    return analysisInterface->Send(std::string(kPayloadHead) + encoded);
}

bool AnalysisManager::IsNetworkReachable() const {
    return engine::Application::Instance()->InternetReachability() !=
           engine::NetworkReachability::NotReachable;
}

bool AnalysisManager::IsNetworkUsable() const {
    return IsNetworkReachable() && isInitialized;
}

} // namespace td
