#include "gamesupport/AnalyticsRecords.h"

#include "analytics/AnalysisInterface_TAPTAP.h"
#include "gamesupport/FakeAnalysisService.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "platform/RecordingAnalyticsClient.h"

namespace support {

std::vector<std::string> RecordsMade(td::SaveData& save) {
    std::vector<std::string> batches;
    const auto& client = static_cast<const td::RecordingAnalyticsClient&>(
        td::Platform::Instance()->GetAnalyticsClient());
    for (const td::RecordingAnalyticsClient::Tracked& tracked : client.TrackedEvents()) {
        batches.push_back(BatchOf(tracked.properties.at(td::AnalysisInterface_TAPTAP::kGameData)));
    }
    if (std::string backlog = save.GetString(td::Eu_FX::saveData); !backlog.empty()) {
        batches.push_back(std::move(backlog));
    }
    std::vector<std::string> records;
    for (const std::string& batch : batches) {
        for (std::string& record : RecordsOf(batch)) records.push_back(std::move(record));
    }
    return records;
}

} // namespace support
