/*
 * Gathers analytics records from two places, the payloads held by the recording client and the
 * backlog string in the save, into one list. Both are brought to the same batch text first, then
 * split into records, which can be filtered by event name. Each call reads both sources afresh.
 */
#include "gamesupport/AnalyticsRecords.h"

#include "analytics/AnalysisInterface_TAPTAP.h"
#include "gamesupport/FakeAnalysisService.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "platform/RecordingAnalyticsClient.h"

namespace support {

namespace {

// A record's event name and its parameters: what stands after its number and its time.
std::pair<std::string, std::string> EventAndParameters(const std::string& record) {
    // For "Buy|7|120|gem|3" the loop moves cut from the first separator to the third, giving "Buy"
    // and "gem|3". With fewer than three separators the parameters are empty.
    std::size_t cut = record.find('|');
    const std::string event = record.substr(0, cut);
    for (int skipped = 0; skipped < 2 && cut != std::string::npos; ++skipped) {
        cut = record.find('|', cut + 1);
    }
    return {event, cut == std::string::npos ? "" : record.substr(cut + 1)};
}

} // namespace

std::vector<std::string> RecordsMade(td::SaveData& save) {
    std::vector<std::string> batches;
    const auto& client = static_cast<const td::RecordingAnalyticsClient&>(
        td::Platform::Instance()->GetAnalyticsClient());
    for (const td::RecordingAnalyticsClient::Tracked& tracked : client.TrackedEvents()) {
        batches.push_back(BatchOf(tracked.properties.at(td::AnalysisInterface_TAPTAP::kGameData)));
    }
    // The backlog is already batch text, so it skips BatchOf. An empty one must be left out,
    // because splitting it would still yield one empty record.
    if (std::string backlog = save.GetString(td::Eu_FX::saveData); !backlog.empty()) {
        batches.push_back(std::move(backlog));
    }
    std::vector<std::string> records;
    for (const std::string& batch : batches) {
        for (std::string& record : RecordsOf(batch)) records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string> ParametersOf(td::SaveData& save, const std::string& eventName) {
    std::vector<std::string> found;
    for (const std::string& record : RecordsMade(save)) {
        auto [event, parameters] = EventAndParameters(record);
        if (event == eventName) found.push_back(std::move(parameters));
    }
    return found;
}

} // namespace support
