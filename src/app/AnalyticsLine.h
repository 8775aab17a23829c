#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace td {

// One line of a file of analytics payloads: a bare payload ("GD" and the encoded batch), or one
// event of the analytics client's log, a JSON object whose "#gameData" event carries a payload
// in its property of the same name. Inside a payload is a batch of records joined by ";", each
// record its fields joined by "|": the event's name, the record's number, the local time, then
// the event's parameters.
class AnalyticsLine final {
public:
    using Record = std::vector<std::string>;

    // The records of the payload on `line`, each as its fields; none for a blank line or for an
    // event of the log that is not a payload. Throws BadInput saying why a line that ought to
    // hold a payload does not decode.
    static std::vector<Record> Records(std::string_view line);
};

} // namespace td
