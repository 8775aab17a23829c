#pragma once

#include "analytics/AnalysisBacklog.h"
#include "analytics/AnalysisInterface.h"
#include "core/Eu_ADType.h"
#include "core/Eu_PlayADState.h"
#include "core/Eu_SkillName.h"
#include "core/Eu_StageResult.h"
#include "engine/LogType.h"
#include "engine/Singleton.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class SaveData;

// The records of what happens in play, and the diagnostic marks of faults the game survives.
// Every record is one line: its event name, its number on this install, the local time, then
// its parameters, all joined by "|". Records go out as a batch joined by ";", compressed and
// encoded, to the outside service's client; what cannot go yet (no network, the client not
// started, or the client refusing it) waits in the backlog in the save and leaves with the next
// record that finds the network, or when the client has started at the next run.
//
// Nothing leaves one of the developers' own test devices: there the payloads are written to
// the log. Each distinct mark and each distinct fault line of the log is sent once a run.
class AnalysisManager final : public engine::Singleton<AnalysisManager> {
public:
    using InterfaceFactory = std::function<std::unique_ptr<AnalysisInterface>()>;

    struct Setup {
        // The developers' devices by their unique identifiers; an empty one names no device.
        std::array<std::string, 2> testDeviceIds;
        // Makes the client of the outside service. With none (or none made) every record waits
        // in the backlog.
        InterfaceFactory makeInterface;
    };

    // A fault's message and trace are each cut to this many 16-bit units before they are sent.
    static constexpr std::size_t kLogTextCut = 1000;
    // So many distinct marks and fault lines are remembered a run; new ones past that are
    // dropped, since a fault that writes a new text every frame would otherwise grow the memory
    // and the backlog without end.
    static constexpr std::size_t kMaxLogRecord = 1000;
    // A missing ad is recorded at most once in this many seconds.
    static constexpr std::chrono::seconds kNoADInterval{10};

    // Made after the player's privacy consent, after the install identifier.
    explicit AnalysisManager(Setup setup);
    ~AnalysisManager();

    bool IsTestDevice = false;

    void OnOpenGame(std::string_view data);
    void ShortRestart();
    // Also checks the saved progress for plausibility, and starts the stage's skill-use record.
    void OnStageStart(bool isTeachStage);
    // `wallHPPercent` is the share of the wall left standing, 1 for all of it.
    void OnStageResult(Eu_StageResult result, float wallHPPercent);
    // Noted for the stage's result record: the whole seconds since the stage start and the skill.
    void OnUseSkill(Eu_SkillName skill);
    void OnADStart(int adID, Eu_ADType type, std::string_view sourceID);
    void OnADResult(int adID, Eu_PlayADState state);
    void OnNoAD(Eu_ADType type);
    void OnADSDKInitSucess(std::string_view data);
    void ADRecord(std::string_view data);
    void OnUserRate(int star);
    void OnUserVaildRate();
    // "Pause_True", "Pause_False" or "ExitGame".
    void OnApplication(std::string_view type);
    // The menu is back after a stage: the stage count moves on. No record.
    void OnOpenUIMenu();

    // Each distinct text once a run.
    void SendMsg_MarkByData(std::string_view data);
    // Once a run per event name, whatever the data.
    void SendMsg_MarkByEventName(std::string_view eventName, std::string_view data);

private:
    void OnInitializComplete();
    void OnLogMessage(const std::string& message, const std::string& trace, engine::LogType type);
    void RedPointCheck();
    // True when `key` is new to this run, and from now on it is not.
    bool Remember(std::string_view key);

    // Builds the record of `eventName` with its parameters and hands it on.
    template <class... Params> void Record(std::string_view eventName, const Params&... params);
    void RecordSendMsg(std::string_view text);
    // A pooled builder holding the record's event name, number and time.
    std::string BeginRecord(std::string_view eventName);
    void SendNewData(std::string builder);
    void HandOn(std::string_view record);
    void Keep(std::string_view record);
    void SendBacklog();
    // True when the batch is taken care of and may leave the backlog.
    bool Send(std::string_view text);
    bool IsNetworkReachable() const;
    bool IsNetworkUsable() const;

    SaveData& save;
    std::unique_ptr<AnalysisInterface> analysisInterface;
    std::vector<std::string> builderPool;
    std::optional<AnalysisBacklog> saveData;
    std::string useSkillRecord;
    std::chrono::system_clock::time_point stageStartDateTime;
    bool isInitialized = false;
    std::set<std::string, std::less<>> logRecord;
    bool hasReportedFullLogRecord = false;
    // Nothing yet: the first missing ad is always recorded.
    std::optional<std::chrono::system_clock::time_point> noADMark_ReAD;
    int logToken = 0;
};

} // namespace td
