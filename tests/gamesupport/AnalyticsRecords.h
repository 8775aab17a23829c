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

} // namespace support
