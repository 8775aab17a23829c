#pragma once

#include <string>
#include <vector>

namespace td {
class SaveData;
}

namespace support {

// Every analytics record a headless game made, in order: those its client took (the recording
// client a headless game plays with keeps each payload it is handed), then those still waiting
// in the save's backlog.
std::vector<std::string> RecordsMade(td::SaveData& save);

// The parameters of every record of `eventName` made so far, joined by "|", in order.
std::vector<std::string> ParametersOf(td::SaveData& save, const std::string& eventName);

} // namespace support
