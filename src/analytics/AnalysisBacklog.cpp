#include "analytics/AnalysisBacklog.h"

#include "engine/Log.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

AnalysisBacklog::AnalysisBacklog(SaveData& saveData)
    : save(saveData)
    , text(save.GetString(Eu_FX::saveData)) {
    DropOldest();
}

void AnalysisBacklog::Append(std::string_view record) {
    if (!text.empty()) text += kSeparator;
    text += record;
    DropOldest();
}

void AnalysisBacklog::Store() {
    save.SetString(Eu_FX::saveData, text);
}

void AnalysisBacklog::Clear() {
    text.clear();
    save.DeleteByKey(Eu_FX::saveData);
}

void AnalysisBacklog::DropOldest() {
    if (text.empty()) return;
    const std::size_t records =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), kSeparator)) + 1;
    if (records <= kMaxRecords) return;
    const std::size_t dropped = records - kMaxRecords;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < dropped; ++i) cut = text.find(kSeparator, cut) + 1;
    text.erase(0, cut);
    if (hasReportedDrop) return;
    // Set before the line is written: analytics hears its own fault lines, so this one comes
    // straight back here as a record, and must not be told twice.
    hasReportedDrop = true;
    engine::Log::Error(
        fmt::format("analytics: the backlog holds at most {0} records; the {1} oldest were dropped",
                    kMaxRecords, dropped));
}

} // namespace td
