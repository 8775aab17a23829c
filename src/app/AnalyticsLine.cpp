#include "app/AnalyticsLine.h"

#include "app/BadInput.h"
#include "persistence/CodecError.h"
#include "persistence/Tool_RunTime.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace td {

namespace {

// The client's event for a payload, and the one property that holds it, share this name.
constexpr const char* kPayloadEvent = "#gameData";
constexpr std::string_view kPayloadMark = "GD";

// Files edited by hand or copied from elsewhere bring spaces and carriage returns along.
std::string_view Trimmed(std::string_view line) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = line.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(kSpace) - first + 1);
}

// The payload a line of the client's log carries; nothing for an event of another kind.
std::optional<std::string> PayloadOfEvent(std::string_view line) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object()) throw BadInput("not a JSON object");
    const auto name = event.find("event");
    if (name == event.end() || *name != kPayloadEvent) return std::nullopt;
    const auto properties = event.find("properties");
    if (properties != event.end() && properties->is_object()) {
        const auto payload = properties->find(kPayloadEvent);
        if (payload != properties->end() && payload->is_string())
            return payload->get<std::string>();
    }
    throw BadInput(std::string("a ") + kPayloadEvent + " event without its payload text");
}

std::string BatchOf(std::string_view payload) {
    if (!payload.starts_with(kPayloadMark)) {
        throw BadInput("not a payload: it does not start with " + std::string(kPayloadMark));
    }
    try {
        // Strictly, so that a payload of another build's key says so instead of failing as noise.
        return Tool_RunTime::Decompress(
            Tool_RunTime::FromFXStrict(payload.substr(kPayloadMark.size())));
    } catch (const CodecError& error) {
        throw BadInput(std::string("cannot decode: ") + error.what());
    }
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

} // namespace

std::vector<AnalyticsLine::Record> AnalyticsLine::Records(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) return {};
    const std::optional<std::string> payload =
        text.starts_with('{') ? PayloadOfEvent(text) : std::string(text);
    if (!payload) return {};
    const std::string batch = BatchOf(*payload);
    if (batch.empty()) return {};
    std::vector<Record> records;
    for (const std::string& record : SplitAt(batch, ';')) records.push_back(SplitAt(record, '|'));
    return records;
}

} // namespace td
